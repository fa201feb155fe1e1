# Sourced by the build scripts. With the compiler cache (ccache) installed, sets `launcher` to the
# CMake arguments that use it, keyed so that a fresh clone elsewhere on this machine reuses what
# an earlier build compiled: paths are hashed relative to the checkout, the build folder not at
# all. GCC writes a precompiled header differently each time, so every object compiled with one
# would miss the cache: with the cache, each object reads its headers itself. Without ccache,
# `launcher` is empty and the precompiled headers speed up the build instead.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON)
fi
