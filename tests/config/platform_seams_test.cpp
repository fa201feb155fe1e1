#include <gtest/gtest.h>

#include <filesystem>

#include "config/file_access.h"
#include "config/local_clock.h"
#include "config/local_time.h"
#include "config/module_directory.h"
#include "config/path_text.h"
#include "config/run_environment.h"
#include "tests/support/skip_on_windows.h"

namespace tavrine {

namespace {

TEST(ModuleDirectoryTest, IsFolderOfRunningExecutableEndingInSlash) {
  SKIP_ON_WINDOWS("no /proc/self/exe on Windows; see HoldsThisTestProgram");
  const std::string directory = ModuleDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), '/');
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(directory, executable.parent_path().string() + "/");
  EXPECT_TRUE(std::filesystem::exists(directory + executable.filename().string()));
}

// The build names the program; it must lie in the folder, whatever the system's separator.
TEST(ModuleDirectoryTest, HoldsThisTestProgram) {
  const std::string directory = ModuleDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_NE(kPathSeparators.find(directory.back()), std::string_view::npos) << directory;
  EXPECT_TRUE(std::filesystem::is_regular_file(NativePath(directory + TAVRINE_TEST_PROGRAM)));
}

// The system clock as a run is handed it: the local time of now, as the platform converts it.
TEST(LocalClockTest, SystemEnvironmentReadsTheSystemClock) {
  const RunEnvironment environment = SystemEnvironment();
  EXPECT_EQ(environment.moduleDirectory, ModuleDirectory());
  const std::optional<std::tm> now = environment.clock();
  ASSERT_TRUE(now.has_value());
  const std::time_t seconds = std::time(nullptr);
  std::tm expected{};
  ASSERT_TRUE(ToLocalTime(seconds, expected));
  EXPECT_EQ(now->tm_year, expected.tm_year);
}

}  // namespace

}  // namespace tavrine
