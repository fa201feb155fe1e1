// The real Win32 window with the real dialog logic behind it, in process: typing, clicks and
// the chooser go through the controls' own messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control_groups.h"
#include "app/platform/control_ids.h"
#include "app/tavrine_dlg.h"
#include "app/win32/open_file_chooser.h"
#include "app/win32/win32_dialog_window.h"
#include "config/utf8_wide_windows.h"
#include "tests/support/checkout_paths.h"
#include "tests/support/pinned_clock.h"
#include "tests/support/temp_module_directory.h"
#include "tests/win32/form_test_support.h"

namespace tavrine {

namespace {

// Runs the dialog logic and its Win32 window together against a temporary directory holding copies
// of the sample data. A click or keystroke is sent to a control, the window passes it to the
// dialog, and the results are read back from the controls, the dialog's state and the written SQL
// file. Messages are sent rather than posted, so a test can check the outcome on its next line.
// The open-file chooser is replaced by a callback that returns `chosenFile`, which therefore has
// to be set before SELECT is clicked.
const char* const kSampleFiles[] = {"Tavrine.defaults", "Tavrine.overrides", "VehicleSpecs.txt",
                                    "dynamic_vehicles.sqf"};

class DialogRunTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kSampleFiles) {
      // The target path is widened first, because a path built from narrow characters on Windows
      // is read in the active code page, not as UTF-8.
      std::filesystem::copy_file(std::filesystem::path(CheckoutPath("data/")) / name,
                                 std::filesystem::path(WideFromUtf8(directory.PathOf(name))));
    }
    // The dialog takes the window by reference and the window is then initialised with the dialog,
    // so the two steps can't be swapped.
    dialog = std::make_unique<CTavrineDlg>(window, directory.Environment(clock.Source()));
    window.Initialise(*dialog);
    ShowWindow(window.Form(), SW_SHOW);
  }

  // Ids come back in the order of kAllInputs, so an expected list has to follow that order too.
  std::vector<int> EnabledInputs() const {
    std::vector<int> enabled;
    for (int id : ControlGroup::kAllInputs) {
      if (IsWindowEnabled(window.Control(id))) enabled.push_back(id);
    }
    return enabled;
  }

  std::vector<std::wstring> Messages() { return ListLines(window.Control(ControlId::kMessages)); }

  // BM_CLICK is sent, so this returns only after the button's handler has run, a whole build
  // included.
  void Click(int id) { SendMessageW(window.Control(id), BM_CLICK, 0, 0); }

  // SELECT of `path`, answered in the chooser.
  void Select(const std::wstring& path) {
    chosenFile = path;
    Click(ControlId::kSelect);
  }

  PinnedClock clock{TuesdayAfternoon()};
  TempModuleDirectory directory;
  // What the open-file chooser answers: a path, or nothing as when the operator cancels.
  std::optional<std::wstring> chosenFile;
  // The callback reads `chosenFile` through `this` at each call, so a test can change the answer
  // between clicks.
  Win32DialogWindow window{nullptr, [this](const OpenFileRequest&) { return chosenFile; }};
  // Declared last so that it is destroyed before the window, directory and clock it was built
  // from.
  std::unique_ptr<CTavrineDlg> dialog;
};

TEST_F(DialogRunTest, OpensReadyForSelect) {
  EXPECT_EQ(Messages(), std::vector<std::wstring>{});
  // The path box starts with a single space, not empty.
  EXPECT_EQ(WindowTextOf(window.Control(ControlId::kDistributionPath)), L" ");
  EXPECT_EQ(EnabledInputs(), (std::vector<int>{ControlId::kDistributionPath, ControlId::kSelect}));
  EXPECT_EQ(WindowTextOf(window.Control(ControlId::kOutputFileName)), L"tavrine_spawn");
  EXPECT_FALSE(IsWindowEnabled(window.Control(ControlId::kShowMap)));
}

// A distribution in a folder of any name opens, and the box shows the path as chosen.
TEST_F(DialogRunTest, SelectFromANonAsciiFolderCountAndBuildSqlWriteTheFile) {
  const std::wstring folder =
      WideFromUtf8(directory.Path()) + L"Fahrzeuge \u2013 \u00DCbersicht J\u00FCrgen";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  const std::wstring path = folder + L"\\fleet.sqf";
  ASSERT_TRUE(CopyFileW(WideFromUtf8(directory.PathOf("dynamic_vehicles.sqf")).c_str(),
                        path.c_str(), TRUE));
  Select(path);
  EXPECT_TRUE(dialog->Distribution().loaded);
  EXPECT_EQ(WindowTextOf(window.Control(ControlId::kDistributionPath)), path);
  // The same path is held as UTF-8 in the dialog and as UTF-16 in the box.
  EXPECT_EQ(dialog->Distribution().filePath, Utf8FromWide(path));
  // Loading a distribution turns off the path box and SELECT, leaving the count as the one enabled
  // input.
  EXPECT_EQ(EnabledInputs(), std::vector<int>{ControlId::kVehicleCount});

  ReplaceTyping(window.Control(ControlId::kVehicleCount), L"3");
  EXPECT_EQ(dialog->Form().vehicleCount, 3);
  EXPECT_TRUE(IsWindowEnabled(window.Control(ControlId::kBuildSql)));
  // Typed after the count: a box that is still disabled takes no focus, and the keys would go to
  // whichever control had it.
  ReplaceTyping(window.Control(ControlId::kStartingObjectId), L"100");
  EXPECT_EQ(dialog->Form().startingObjectId, 100);

  Click(ControlId::kBuildSql);
  const std::vector<std::wstring> lines = Messages();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), L"Spawned 3 vehicles.");
  // rfind from position 0 is a prefix test, so this counts one "Spawning" line for each of the 3
  // vehicles.
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::wstring& line) { return line.rfind(L"    Spawning ", 0) == 0; }),
      3);
  // Rows count from zero, so the newest line, which must be the selected one, is at size - 1.
  EXPECT_EQ(SelectedRow(window.Control(ControlId::kMessages)),
            static_cast<LRESULT>(lines.size() - 1));
  const std::string sql = directory.ReadFile("tavrine_spawn.sql");
  // Three vehicles from a starting id of 100 take 100, 101 and 102; the first and last are looked
  // for.
  EXPECT_NE(sql.find("(100, "), std::string::npos);
  EXPECT_NE(sql.find("(102, "), std::string::npos);
}

TEST_F(DialogRunTest, CancelledChooserAddsTheAbortLineOnly) {
  chosenFile.reset();
  Click(ControlId::kSelect);
  EXPECT_EQ(Messages(),
            std::vector<std::wstring>{L"Abort reading dynamic vehicle type distribution file."});
  // Cancelling leaves the same inputs enabled as when the form opened, so SELECT can be tried
  // again.
  EXPECT_EQ(EnabledInputs(), (std::vector<int>{ControlId::kDistributionPath, ControlId::kSelect}));
}

// "Show Map" is on after a build that wrote its file and opens the map window over the form,
// showing the build; an open map window follows each new build; a reset turns it off again.
TEST_F(DialogRunTest, ShowMapAfterABuildOpensTheMapWindow) {
  Select(WideFromUtf8(directory.PathOf("dynamic_vehicles.sqf")));
  ReplaceTyping(window.Control(ControlId::kVehicleCount), L"4");
  EXPECT_FALSE(IsWindowEnabled(window.Control(ControlId::kShowMap)));
  Click(ControlId::kBuildSql);
  ASSERT_TRUE(IsWindowEnabled(window.Control(ControlId::kShowMap)));
  Click(ControlId::kShowMap);
  MapWindow* map = window.ShownMapWindow();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->IsOpen());
  // The form has to be the map's owner, since Windows keeps an owned window above its owner.
  EXPECT_EQ(GetWindow(map->Handle(), GW_OWNER), window.Form());
  const PlacementCollector* first = map->Viewer().Picture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Count(), 4);
  EXPECT_EQ(first->Subject().fileName, "tavrine_spawn.sql");

  // ReplaceTyping selects the old text first, so the box goes from 4 to 9 and not to 49. A
  // different count shows that the picture is new.
  ReplaceTyping(window.Control(ControlId::kVehicleCount), L"9");
  Click(ControlId::kBuildSql);
  // The picture is fetched again instead of read through `first`, which belongs to the earlier
  // build.
  ASSERT_NE(map->Viewer().Picture(), nullptr);
  EXPECT_EQ(map->Viewer().Picture()->Count(), 9) << "the open window follows";

  Click(ControlId::kClearAndReset);
  EXPECT_FALSE(IsWindowEnabled(window.Control(ControlId::kShowMap)));
  EXPECT_EQ(Messages(), std::vector<std::wstring>{});
}

}  // namespace

}  // namespace tavrine
