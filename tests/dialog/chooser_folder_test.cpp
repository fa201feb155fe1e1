// Where every window backend opens its chooser: the folder given, else the one of the file chosen
// last while it exists.
#include "app/platform/chooser_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/file_access.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

struct MemoryOfTest : FolderMemory {
  std::string Recall() const override { return kept; }
  void Keep(const std::string& folder) override { kept = folder; }
  std::string kept;
};

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

TEST(ChooserFolderTest, StartsInTheGivenFolderElseTheRememberedOneWhileItExists) {
  TempFolder temp;
  const std::string folder = temp.PathOf(
      "Fahrzeuge \xE2\x80\x93 \xC3\x9C"
      "bersicht");
  std::filesystem::create_directory(NativePath(folder));
  MemoryOfTest memory;
  EXPECT_EQ(ChooserStartFolder("", memory), "") << "nothing remembered: the system chooses";

  RememberChosenFile(folder + kSeparator + "fleet.sqf", memory);
  EXPECT_EQ(memory.kept, folder + kSeparator);
  EXPECT_EQ(ChooserStartFolder("", memory), folder + kSeparator);
  EXPECT_EQ(ChooserStartFolder("/given", memory), "/given");

  // A bare name names no folder and leaves the memory as it was.
  RememberChosenFile("fleet.sqf", memory);
  EXPECT_EQ(memory.kept, folder + kSeparator);

  std::filesystem::remove(NativePath(folder));
  EXPECT_EQ(ChooserStartFolder("", memory), "") << "a folder removed since";
}

}  // namespace

}  // namespace tavrine
