#include <gtest/gtest.h>

#include <filesystem>

#include "config/file_access.h"
#include "config/local_clock.h"
#include "config/local_time.h"
#include "config/module_directory.h"
#include "config/path_text.h"
#include "tests/support/pinned_clock.h"
#include "tests/support/skip_on_windows.h"

namespace tavrine {

namespace {

TEST(ModuleDirectoryTest, isFolderOfRunningExecutableEndingInSlash) {
  SKIP_ON_WINDOWS("no /proc/self/exe on Windows; see holdsThisTestProgram");
  const std::string directory = ModuleDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), '/');
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(directory, executable.parent_path().string() + "/");
  EXPECT_TRUE(std::filesystem::exists(directory + executable.filename().string()));
}

// The build names the program; it must lie in the folder, whatever the system's separator.
TEST(ModuleDirectoryTest, holdsThisTestProgram) {
  const std::string directory = ModuleDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_NE(kPathSeparators.find(directory.back()), std::string_view::npos) << directory;
  EXPECT_TRUE(std::filesystem::is_regular_file(NativePath(directory + TAVRINE_TEST_PROGRAM)));
}

TEST(ModuleDirectoryTest, overrideReplacesAndNulloptRestores) {
  const std::string real = ModuleDirectory();
  OverrideModuleDirectory("/tmp/elsewhere/");
  EXPECT_EQ(ModuleDirectory(), "/tmp/elsewhere/");
  OverrideModuleDirectory(std::nullopt);
  EXPECT_EQ(ModuleDirectory(), real);
}

TEST(LocalClockTest, overrideReplacesAndEmptySourceRestores) {
  const std::tm fixed = LocalTime(2001, 9, 9, 10, 0, 0, 1);
  OverrideLocalTimeSource([fixed] { return std::optional<std::tm>(fixed); });
  const std::optional<std::tm> pinned = CurrentLocalTime();
  ASSERT_TRUE(pinned.has_value());
  EXPECT_EQ(pinned->tm_year, 101);
  EXPECT_EQ(pinned->tm_mday, 9);

  OverrideLocalTimeSource([] { return std::optional<std::tm>(); });
  EXPECT_FALSE(CurrentLocalTime().has_value());

  OverrideLocalTimeSource({});
  const std::optional<std::tm> now = CurrentLocalTime();
  ASSERT_TRUE(now.has_value());
  const std::time_t seconds = std::time(nullptr);
  std::tm expected{};
  ASSERT_TRUE(ToLocalTime(seconds, expected));
  EXPECT_EQ(now->tm_year, expected.tm_year);
}

}  // namespace

}  // namespace tavrine
