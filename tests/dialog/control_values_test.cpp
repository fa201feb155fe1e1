#include "app/control_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/platform/control_ids.h"
#include "tests/support/fake_dialog_window.h"
#include "tests/support/recording_events.h"

namespace tavrine {

namespace {

constexpr int kBox = ControlId::kVehicleCount;

// Records each handler run with the text the box held when the handler ran.
struct HandlerRuns {
  FakeDialogWindow window;
  std::vector<std::pair<int, std::string>> runs;
  ControlValues values{window, [this](int id) { runs.emplace_back(id, window.Text(id)); }};
};

TEST(ControlValuesTest, EverySetRunsTheBoxHandlerOnceAfterTheTextIsShown) {
  HandlerRuns h;
  h.values.SetText(kBox, "abc");
  h.values.SetText(kBox, "abc");  // unchanged text: the handler still runs
  h.values.SetInt(ControlId::kStartingObjectId, -5);
  h.values.SetReal(ControlId::kXMin, 100.0f);
  const std::vector<std::pair<int, std::string>> expected{{kBox, "abc"},
                                                          {kBox, "abc"},
                                                          {ControlId::kStartingObjectId, "-5"},
                                                          {ControlId::kXMin, "100.0000"}};
  EXPECT_EQ(h.runs, expected);
}

TEST(ControlValuesTest, TextsLongerThan255CharactersKeepTheirStart) {
  HandlerRuns h;
  const std::string text(300, 'p');
  h.values.SetText(ControlId::kDistributionPath, text);
  EXPECT_EQ(h.window.Text(ControlId::kDistributionPath), std::string(255, 'p'));
}

TEST(ControlValuesTest, ReadIntSeesAtMost19Characters) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  const Case cases[] = {
      {"12abc", 12},
      {"abc", 0},
      {"  -7", -7},
      {"3.5", 3},
      {"99999999999", std::numeric_limits<int32_t>::max()},
      {"-99999999999", std::numeric_limits<int32_t>::min()},
      {"", 0},
      {"00000000000000000001234", 0},  // nineteen zeros, then digits beyond the capacity
      {"0000000000000000001234", 1},   // eighteen zeros: the nineteenth character is the 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeDialogWindow window;
    window.SetControlText(kBox, c.text);
    EXPECT_EQ(ControlValues(window, [](int) {}).ReadInt(kBox), c.expected);
  }
}

TEST(ControlValuesTest, ReadRealSeesAtMost39Characters) {
  struct Case {
    std::string text;
    float expected;
  };
  const Case cases[] = {
      {"1e3", 1000.0f},
      {"1d3", 1000.0f},
      {"-12.5xyz", -12.5f},
      {"", 0.0f},
      {"12.", 12.0f},
      // A 1 and 38 zeros fill the capacity; the 9 after them is not seen.
      {"1" + std::string(38, '0') + "9", 1e38f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeDialogWindow window;
    window.SetControlText(kBox, c.text);
    EXPECT_EQ(ControlValues(window, [](int) {}).ReadReal(kBox), c.expected);
  }
}

TEST(ControlValuesTest, ReadTextSeesAtMost59Characters) {
  for (std::size_t length : {0u, 58u, 59u, 60u, 70u}) {
    SCOPED_TRACE(length);
    FakeDialogWindow window;
    const std::string text(length, 'n');
    window.SetControlText(kBox, text);
    EXPECT_EQ(ControlValues(window, [](int) {}).ReadText(kBox), text.substr(0, 59));
  }
}

// The window holds UTF-8; a text set here that is not UTF-8 shows one character per byte.
TEST(ControlValuesTest, TextNotUtf8ReadsBackAsItsBytesUntilTheOperatorChangesIt) {
  HandlerRuns h;
  RecordingEvents operatorEvents;
  h.window.Attach(operatorEvents);
  const int box = ControlId::kOutputFileName;
  h.values.SetText(box, "Caf\xE9");
  EXPECT_EQ(h.window.Text(box), "Caf\xC3\xA9");
  EXPECT_EQ(h.values.ReadText(box), "Caf\xE9");
  h.values.SetText(ControlId::kVehicleCount, "12\xB0");
  EXPECT_EQ(h.values.ReadInt(ControlId::kVehicleCount), 12);

  h.window.Type(box, "Caf\xC3\xA9\xC3\xBC");
  EXPECT_EQ(h.values.ReadText(box), "Caf\xC3\xA9\xC3\xBC");
  h.window.Type(box, "Caf\xC3\xA9");  // the program's text again
  EXPECT_EQ(h.values.ReadText(box), "Caf\xE9");

  // Cut to the capacity one character, here one byte, at a time.
  std::string latin1(58, 'n');
  latin1 += "\xE9\xE9";
  h.values.SetText(box, latin1);
  EXPECT_EQ(h.values.ReadText(box), latin1.substr(0, 59));

  // A UTF-8 text set afterwards is the window's text as it stands.
  h.values.SetText(box, "Fahrzeug\xC3\xA9");
  EXPECT_EQ(h.values.ReadText(box), "Fahrzeug\xC3\xA9");
}

TEST(ControlValuesTest, ReadTextCountsCharactersNeverSplittingOne) {
  HandlerRuns h;
  RecordingEvents operatorEvents;
  h.window.Attach(operatorEvents);
  const int box = ControlId::kOutputFileName;
  std::string acutes;
  for (int i = 0; i < 70; ++i) acutes += "\xC3\xA9";
  h.window.Type(box, acutes);
  EXPECT_EQ(h.values.ReadText(box), acutes.substr(0, 2 * 59));
}

TEST(ControlValuesTest, AsShownIsTheValueOfTheFourDecimalText) {
  EXPECT_EQ(AsShown(0.00001f), 0.0f);
  EXPECT_EQ(AsShown(0.99999f), 1.0f);
  EXPECT_EQ(AsShown(-100.0f), -100.0f);
  EXPECT_EQ(AsShown(2.5f), 2.5f);
}

}  // namespace

}  // namespace tavrine
