#include "app/choose_input_file.h"

#include <gtest/gtest.h>

#include <string>

#include "config/path_text.h"
#include "tests/support/fake_dialog_window.h"

namespace tavrine {

namespace {

TEST(ChooseInputFileTest, OffersOneFilterAndStartsInTheFolderOfTheStartPath) {
  struct Case {
    std::string startPath;
    std::string initialDirectory;
  };
  // A backslash ends a folder where the system takes it as a separator.
  const bool backslashSeparates = kPathSeparators.find('\\') != std::string_view::npos;
  const Case cases[] = {
      {"", ""},
      {"name.sqf", ""},
      {"/data/maps/dynamic_vehicles.sqf", "/data/maps/"},
      {"/data/maps/", "/data/maps/"},
      {"/dynamic_vehicles.sqf", "/"},
      {"C:\\Karten\\dynamic_vehicles.sqf", backslashSeparates ? "C:\\Karten\\" : ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startPath);
    FakeDialogWindow window;
    window.QueueChooserAnswer("/chosen/file.sqf");
    EXPECT_EQ(ChooseInputFile(window, "sqf", c.startPath), "/chosen/file.sqf");
    ASSERT_EQ(window.ChooserRequests().size(), 1u);
    EXPECT_EQ(window.ChooserRequests()[0].filter, "Files of type (*.sqf)|*.sqf||");
    EXPECT_EQ(window.ChooserRequests()[0].initialDirectory, c.initialDirectory);
  }
}

TEST(ChooseInputFileTest, CancelGivesEmptyText) {
  FakeDialogWindow window;
  window.QueueChooserAnswer(std::nullopt);
  EXPECT_EQ(ChooseInputFile(window, "sqf", ""), "");
}

// The path comes back as the bytes that open the file: non-ASCII folders and paths longer than a
// window text alike (a shortened path would open another file, or none).
TEST(ChooseInputFileTest, ReturnsThePathByteForByte) {
  const std::string paths[] = {
      "/home/fahrer/Fahrzeugd\xC3\xA4ten/dynamic_vehicles.sqf",
      "/" + std::string(300, 'd') + "/dynamic_vehicles.sqf",
  };
  for (const std::string& path : paths) {
    FakeDialogWindow window;
    window.QueueChooserAnswer(path);
    EXPECT_EQ(ChooseInputFile(window, "sqf", ""), path);
  }
}

}  // namespace

}  // namespace tavrine
