#include "config/system_error.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>

namespace tavrine {

namespace {

#ifdef _WIN32
// The system's message, one line: no line end, no closing period for the message to add its own.
TEST(SystemErrorTextTest, IsTheSystemsMessageOnOneLine) {
  for (const int code :
       {ERROR_PATH_NOT_FOUND, ERROR_DISK_FULL, ERROR_ACCESS_DENIED, ERROR_HANDLE_DISK_FULL}) {
    SCOPED_TRACE(code);
    const std::string text = SystemErrorText(code);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    EXPECT_NE(text.back(), '.') << text;
    EXPECT_NE(text.back(), ' ') << text;
    EXPECT_EQ(text.find("Unknown error"), std::string::npos) << text;
  }
  EXPECT_NE(SystemErrorText(ERROR_PATH_NOT_FOUND), SystemErrorText(ERROR_DISK_FULL));
}

TEST(SystemErrorTextTest, ANumberTheSystemHasNoMessageForIsNamed) {
  EXPECT_EQ(SystemErrorText(0x2000FFFF), "Unknown error 536936447");
}
#else
// The C library's English wording, whatever the locale says, for the errors of writing a file.
TEST(SystemErrorTextTest, IsTheStandardWording) {
  const std::pair<int, const char*> cases[] = {
      {ENOSPC, "No space left on device"}, {ENOENT, "No such file or directory"},
      {EACCES, "Permission denied"},       {EROFS, "Read-only file system"},
      {EFBIG, "File too large"},           {EDQUOT, "Disk quota exceeded"},
      {EIO, "Input/output error"},         {ENOTDIR, "Not a directory"},
      {EISDIR, "Is a directory"},          {ENAMETOOLONG, "File name too long"},
  };
  for (const auto& [code, words] : cases) EXPECT_EQ(SystemErrorText(code), words) << code;
}

TEST(SystemErrorTextTest, ANumberWithoutWordsIsNamed) {
  EXPECT_EQ(SystemErrorText(0), "Unknown error 0");
  EXPECT_EQ(SystemErrorText(-3), "Unknown error -3");
  EXPECT_EQ(SystemErrorText(99999), "Unknown error 99999");
}
#endif

}  // namespace

}  // namespace tavrine
