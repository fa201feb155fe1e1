# Most of what a source file compiles is the headers it includes (the standard library's,
# GoogleTest's, Qt's, and the templates they instantiate). A target's files are therefore compiled
# in batches of sixteen: one file for each batch includes sixteen of them, so that their headers
# are read once a batch, not once a file (two batches of eight took half as long again as one of
# sixteen).
# Each batch includes its files by their path in the checkout, so that its text, and so its object
# in the compiler cache, is the same in every clone (CMake's own unity build names them by their
# full paths). Files with definitions or options of their own stay apart, as do those named APART
# and those that include the Windows headers, whose macros rename what a later file of the batch
# declares. A name at file scope (in an anonymous namespace too) must therefore not clash with one
# of another file of the same target.
#   tavrine_batch_sources(TARGET [APART FILE...])
function(tavrine_batch_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "APART")
  get_target_property(sources ${target} SOURCES)
  set(batched "")
  foreach(source IN LISTS sources)
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(NOT source MATCHES "\\.cpp$" OR definitions OR options OR source IN_LIST arg_APART)
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE)
    file(STRINGS ${path} windows_headers REGEX "^#include <(windows|gdiplus|shlobj|commctrl)")
    if(windows_headers)
      continue()
    endif()
    file(RELATIVE_PATH relative ${TAVRINE_SOURCE_ROOT} ${path})
    list(LENGTH batched count)
    math(EXPR batch "${count} / 16")
    string(APPEND batch_${batch} "#include \"${relative}\"\n")
    list(APPEND batched ${source})
  endforeach()
  if(NOT batched)
    return()
  endif()
  foreach(number RANGE ${batch})
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_batch_${number}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${batch_${number}}")
    target_sources(${target} PRIVATE ${file})
  endforeach()
  set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()
