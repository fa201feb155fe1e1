#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include "config/system_error.h"

namespace tavrine {

namespace {

// The C library's wording, written out here: strerror() may be translated, and neither it nor
// its thread-safe cousins agree between C libraries. These are the errors that creating,
// writing, flushing and naming a file can meet.
constexpr std::pair<int, std::string_view> kErrorTexts[] = {
    {EPERM, "Operation not permitted"},
    {ENOENT, "No such file or directory"},
    {EINTR, "Interrupted system call"},
    {EIO, "Input/output error"},
    {ENXIO, "No such device or address"},
    {EBADF, "Bad file descriptor"},
    {EAGAIN, "Resource temporarily unavailable"},
    {ENOMEM, "Cannot allocate memory"},
    {EACCES, "Permission denied"},
    {EBUSY, "Device or resource busy"},
    {EEXIST, "File exists"},
    {EXDEV, "Invalid cross-device link"},
    {ENODEV, "No such device"},
    {ENOTDIR, "Not a directory"},
    {EISDIR, "Is a directory"},
    {EINVAL, "Invalid argument"},
    {ENFILE, "Too many open files in system"},
    {EMFILE, "Too many open files"},
    {ETXTBSY, "Text file busy"},
    {EFBIG, "File too large"},
    {ENOSPC, "No space left on device"},
    {ESPIPE, "Illegal seek"},
    {EROFS, "Read-only file system"},
    {EMLINK, "Too many links"},
    {EPIPE, "Broken pipe"},
    {ENAMETOOLONG, "File name too long"},
    {ENOSYS, "Function not implemented"},
    {ENOTEMPTY, "Directory not empty"},
    {ELOOP, "Too many levels of symbolic links"},
    {EOPNOTSUPP, "Operation not supported"},
    {EDQUOT, "Disk quota exceeded"},
    {ESTALE, "Stale file handle"},
};

}  // namespace

std::string SystemErrorText(int code) {
  const auto* const found = std::find_if(
      std::begin(kErrorTexts), std::end(kErrorTexts),
      [code](const std::pair<int, std::string_view>& known) { return known.first == code; });
  if (found != std::end(kErrorTexts)) return std::string(found->second);
  return "Unknown error " + std::to_string(code);
}

}  // namespace tavrine
