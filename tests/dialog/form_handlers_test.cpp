/*
 * Drives the form through a fake window, typing, clicking and releasing sliders as an operator
 * would, then compares what the window shows with the values in Form(). A test first brings the
 * form to a state with Start, LoadData or OpenForm, or writes its own settings and goes through
 * the file choice by hand. Tables whose rows need a fresh form call Discard before each row; the
 * others let one row build on the last, so their order matters. Where the number or order of
 * window calls counts, ClearCalls comes right before the action under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/control_values.h"
#include "tests/dialog/dialog_fixture.h"

namespace tavrine {

namespace {

using namespace ControlId;
using Kind = FakeDialogWindow::CallKind;

class FormHandlersTest : public DialogTest {};

// The inputs that an open form enables whatever its modes and file name are. It must stay above
// kFormOpen, whose initializer reads it, because the objects of one file are initialized in the
// order they are written.
const std::vector<int> kFormOpenCommon{
    kVehicleCount,    kXMin,       kXMax,     kYMin,          kYMax,         kResetRanges,
    kNoFuel,          kRandomFuel, kFullFuel, kNotDamaged,    kRandomDamage, kStartingObjectId,
    kObjectUidDigits, kPlus,       kMinus,    kOutputFileName};

// The enabled inputs are compared as sequences, so expected lists are brought into ascending id
// order, whatever order they are written in.
std::vector<int> Sorted(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Adds the state-dependent inputs to the common ones. Nothing removes duplicates, so extra must
// not repeat an id of kFormOpenCommon.
std::vector<int> FormOpenWith(std::vector<int> extra) {
  extra.insert(extra.end(), kFormOpenCommon.begin(), kFormOpenCommon.end());
  return Sorted(extra);
}

// The inputs of a form that SELECT opened and a count above zero opened further, with the modes
// the sample settings start with.
const std::vector<int> kFormOpen =
    FormOpenWith({kFuelMin, kFuelMax, kDamageMin, kDamageMax, kBuildSql});
const std::vector<int> kCountOnly{kVehicleCount};
const std::vector<int> kFileChoice = Sorted({kDistributionPath, kSelect});

TEST_F(FormHandlersTest, EachStateEnablesItsInputs) {
  struct Case {
    const char* name;
    // Brings a fresh form into the state that the row names.
    std::function<void(FormHandlersTest&)> reach;
    std::vector<int> enabled;
  };
  const Case cases[] = {
      {"settings failed",
       [](FormHandlersTest& t) { t.Start(With(ValidSettings(), "SCALE_VALUES_MAX", "0")); },
       {}},
      {"choosing the file", [](FormHandlersTest& t) { t.Start(ValidSettings()); }, kFileChoice},
      {"data loaded", [](FormHandlersTest& t) { t.LoadData(); }, {kVehicleCount}},
      {"form open", [](FormHandlersTest& t) { t.OpenForm(); }, kFormOpen},
      {"form open, fixed fuel and damage, no name",
       [](FormHandlersTest& t) {
         // The opened form has both random modes, so these two clicks take away the four sliders
         // and the empty name takes away Build SQL; what is left is the common list with nothing
         // added.
         t.OpenForm();
         t.window_.Click(kFullFuel);
         t.window_.Click(kNotDamaged);
         t.window_.Type(kOutputFileName, "");
       },
       FormOpenWith({})},
      {"form open, count back to zero",
       [](FormHandlersTest& t) {
         // An empty box reads as 0, which closes the form down to the count box itself.
         t.OpenForm();
         t.window_.Type(kVehicleCount, "");
       },
       {kVehicleCount}},
      {"form open, then reset",
       [](FormHandlersTest& t) {
         t.OpenForm();
         t.window_.Click(kClearAndReset);
       },
       kFileChoice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Discard();
    c.reach(*this);
    EXPECT_EQ(EnabledInputs(), c.enabled);
  }
}

TEST_F(FormHandlersTest, TheCountOpensTheFormInOrderWithTheSlidersAfterTheRadioButtons) {
  LoadData();
  // Drops the calls made while the data was loaded, so that the order below comes from the typed
  // count alone.
  window_.ClearCalls();
  window_.Type(kVehicleCount, "12");
  std::vector<int> order;
  for (const auto& call : window_.Calls()) {
    if (call.kind == Kind::kEnable) order.push_back(call.id);
  }
  // Compared unsorted, since the order is the point. The count box is absent because loading the
  // data has already enabled it. The parentheses around the vector keep the commas in its braces
  // from splitting the macro's arguments.
  EXPECT_EQ(order, (std::vector<int>{kXMin,
                                     kXMax,
                                     kYMin,
                                     kYMax,
                                     kResetRanges,
                                     kNoFuel,
                                     kRandomFuel,
                                     kFullFuel,
                                     kNotDamaged,
                                     kRandomDamage,
                                     kFuelMin,
                                     kFuelMax,
                                     kDamageMin,
                                     kDamageMax,
                                     kStartingObjectId,
                                     kObjectUidDigits,
                                     kPlus,
                                     kMinus,
                                     kOutputFileName,
                                     kBuildSql}));
}

// A negative count is written back as 0, which runs the handler once more, nested: the form
// stays as a count of 0 leaves it.
TEST_F(FormHandlersTest, VehicleCountRuns) {
  struct Case {
    const char* typed;
    const char* shown;
    int32_t count;
    // How often the program itself sets the box; the typing is not counted, so "12" has 0 and the
    // corrected "-5" has 1.
    int textSets;
    const std::vector<int>& enabled;
  };
  // A lone minus sign and an empty box read as 0, which is not negative, so they stay as typed and
  // a number can still be finished. In "3abc" the leading 3 counts and the letters stay in the
  // box.
  const Case cases[] = {
      {"-", "-", 0, 0, kCountOnly},      {"-5", "0", 0, 1, kCountOnly},
      {"12", "12", 12, 0, kFormOpen},    {"", "", 0, 0, kCountOnly},
      {"3abc", "3abc", 3, 0, kFormOpen}, {"0", "0", 0, 0, kCountOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Discard();
    LoadData();
    window_.ClearCalls();
    ASSERT_TRUE(window_.Type(kVehicleCount, c.typed));
    EXPECT_EQ(window_.Text(kVehicleCount), c.shown);
    EXPECT_EQ(Form().vehicleCount, c.count);
    EXPECT_EQ(window_.CountCalls(Kind::kSetText, kVehicleCount), c.textSets);
    EXPECT_EQ(EnabledInputs(), c.enabled);
  }
}

// Every set runs the box's handler exactly once, also when the text stays the same: the reset
// sets the count box to the 0 it already shows and its handler still closes the form.
TEST_F(FormHandlersTest, ResetRunsTheCountHandlerOncePerSet) {
  Start(ValidSettings());
  // The second round resets a form that has just been reset, where no value is left to change, and
  // must still give the same single set.
  for (int round = 0; round < 2; ++round) {
    window_.ClearCalls();
    ASSERT_TRUE(window_.Click(kClearAndReset));
    EXPECT_EQ(window_.CountCalls(Kind::kSetText, kVehicleCount), 1);
    EXPECT_EQ(window_.Text(kVehicleCount), "0");
    EXPECT_EQ(Form().vehicleCount, 0);
    EXPECT_EQ(EnabledInputs(), kFileChoice);
  }
}

// Each case starts from the range 0 to 50 on its axis ('x': bounds -100 to 100, 'y': -50 to 50)
// and leaves the other axis at its bounds.
struct MapCase {
  const char* name;
  char axis;
  // Typed one after the other, so a later entry meets the range that the earlier ones left.
  std::vector<std::pair<int, const char*>> typed;
  // The texts tell which box was rewritten: the program writes four decimals, as in "100.0000",
  // while "50" is still what was typed.
  const char* minShown;
  const char* maxShown;
  float min;
  float max;
};

// Runs the one test below once for each MapCase, on a newly opened form.
class MapClampTest : public FormHandlersTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapClampTest, KeepsTheRangeInsideTheBoundsWithMinimumNotAboveMaximum) {
  const MapCase& c = GetParam();
  const bool y = c.axis == 'y';
  OpenForm();
  // Minimum first: 0 is below the upper bound of either axis and 50 is above 0, so neither entry
  // is corrected or moves the other box.
  ASSERT_TRUE(window_.Type(y ? kYMin : kXMin, "0"));
  ASSERT_TRUE(window_.Type(y ? kYMax : kXMax, "50"));
  for (const auto& [id, text] : c.typed) ASSERT_TRUE(window_.Type(id, text));
  const MapRange& range = Form().mapRange;
  EXPECT_EQ(window_.Text(y ? kYMin : kXMin), c.minShown);
  EXPECT_EQ(window_.Text(y ? kYMax : kXMax), c.maxShown);
  EXPECT_EQ(y ? range.yMin : range.xMin, c.min);
  EXPECT_EQ(y ? range.yMax : range.xMax, c.max);
  // The axis that was not typed in must still show its own bounds, so a handler that touched the
  // wrong pair of boxes fails here.
  EXPECT_EQ(window_.Text(y ? kXMin : kYMin), y ? "-100.0000" : "-50.0000");
  EXPECT_EQ(window_.Text(y ? kXMax : kYMax), y ? "100.0000" : "50.0000");
}

// In the first case 150 is held to the bound 100, which is above the maximum 50, so the maximum is
// raised to 100 as well. With 20 and then 10 typed, the box typed last wins: the maximum keeps its
// "10" and the minimum is rewritten as "10.0000".
INSTANTIATE_TEST_SUITE_P(
    Examples, MapClampTest,
    ::testing::Values(
        MapCase{
            "min above bounds drags max", 'x', {{kXMin, "150"}}, "100.0000", "100.0000", 100, 100},
        MapCase{"max above bounds", 'x', {{kXMax, "150"}}, "0", "100.0000", 0, 100},
        MapCase{"max below bounds drags min",
                'x',
                {{kXMax, "-150"}},
                "-100.0000",
                "-100.0000",
                -100,
                -100},
        MapCase{"min below bounds", 'x', {{kXMin, "-150"}}, "-100.0000", "50", -100, 50},
        MapCase{"min above max drags max", 'x', {{kXMin, "60"}}, "60", "60.0000", 60, 60},
        MapCase{"max below min drags min",
                'x',
                {{kXMin, "20"}, {kXMax, "10"}},
                "10.0000",
                "10",
                10,
                10},
        MapCase{"unfinished number stays", 'x', {{kXMin, "12."}}, "12.", "50", 12, 50},
        MapCase{"letters after a number stay", 'x', {{kXMin, "7abc"}}, "7abc", "50", 7, 50},
        MapCase{"empty min reads 0 within the bounds", 'x', {{kXMin, ""}}, "", "50", 0, 50},
        MapCase{"y min above bounds", 'y', {{kYMin, "75"}}, "50.0000", "50", 50, 50},
        MapCase{"y max below bounds drags min",
                'y',
                {{kYMin, "75"}, {kYMax, "-75"}},
                "-50.0000",
                "-50.0000",
                -50,
                -50}),
    [](const auto& info) {
      // A parameterized test's name may hold only letters, digits and underscores, so "max above
      // bounds" becomes max_above_bounds. The names must also differ from each other after this
      // change.
      std::string name = info.param.name;
      for (char& ch : name) {
        // The cast is needed because std::isalnum is undefined for a negative char value.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(FormHandlersTest, EmptyMinimumOutsideTheBoundsShowsTheNearerBound) {
  // With the bounds 10 to 20, the 0 read from an empty box lies outside, unlike in the table
  // above, where 0 is within -100 to 100 and the box stays empty.
  WriteSettings(With(With(ValidSettings(), "MAP_X_MIN", "10"), "MAP_X_MAX", "20"));
  WriteInputFiles();
  Open();
  // The answer has to be queued before the click on SELECT, which uses it up.
  window_.QueueChooserAnswer(directory_.Path() + std::string(kDistributionFileName));
  ASSERT_TRUE(window_.Click(kSelect));
  ASSERT_TRUE(window_.Type(kVehicleCount, "1"));
  ASSERT_TRUE(window_.Type(kXMin, ""));
  EXPECT_EQ(window_.Text(kXMin), "10.0000");
  EXPECT_EQ(Form().mapRange.xMin, 10.0f);
}

TEST_F(FormHandlersTest, ResetRangesRestoresTheBounds) {
  OpenForm();
  // These entries need no correction: 5 is below 100, 6 above 5, -7 below 50 and 1 above -7. Each
  // box therefore holds something other than its bound when the reset is clicked.
  for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{
           {kXMin, "5"}, {kXMax, "6"}, {kYMin, "-7"}, {kYMax, "1abc"}}) {
    ASSERT_TRUE(window_.Type(id, text));
  }
  ASSERT_TRUE(window_.Click(kResetRanges));
  EXPECT_EQ(window_.Text(kXMin), "-100.0000");
  EXPECT_EQ(window_.Text(kXMax), "100.0000");
  EXPECT_EQ(window_.Text(kYMin), "-50.0000");
  EXPECT_EQ(window_.Text(kYMax), "50.0000");
  const MapRange& range = Form().mapRange;
  EXPECT_EQ(range.xMin, -100.0f);
  EXPECT_EQ(range.xMax, 100.0f);
  EXPECT_EQ(range.yMin, -50.0f);
  EXPECT_EQ(range.yMax, 50.0f);
}

// A bound whose four-decimal text reads back outside it: the corrections end, in the reset and
// while typing, with every box within the bounds as shown and the minimum not above the maximum.
TEST_F(FormHandlersTest, BoundsThatDoNotSurviveTheirTextStillEnd) {
  struct Bounds {
    const char* xMin;
    const char* xMax;
    const char* yMin;
    const char* yMax;
  };
  // With four decimals 0.00001 becomes "0.0000", below the minimum, and 0.99999 becomes "1.0000",
  // above the maximum. A handler that wrote the bound and compared the text with the exact bound
  // would correct it again without end.
  const Bounds table[] = {
      {"0.00001", "0.99999", "-0.00004", "123456.78"},
      {"0.00004", "0.00004", "-1.00006", "-1.00005"},
      {"-16777217.3", "16777217.3", "0.33333", "0.66667"},
  };
  // Far outside on both sides, close to the bounds in the table, and empty.
  const char* typedTexts[] = {"-1e9", "1e9", "0.00001", "0.99999", "", "0.00006", "-1.00005"};
  for (const Bounds& b : table) {
    SCOPED_TRACE(std::string(b.xMin) + " " + b.xMax + " " + b.yMin + " " + b.yMax);
    Discard();
    WriteSettings(With(With(With(With(ValidSettings(), "MAP_X_MIN", b.xMin), "MAP_X_MAX", b.xMax),
                            "MAP_Y_MIN", b.yMin),
                       "MAP_Y_MAX", b.yMax));
    WriteInputFiles();
    Open();
    // Stops here if the settings were reported as wrong, as the steps below need a form that
    // accepted these bounds.
    ASSERT_EQ(Messages(), std::vector<std::string>{});
    window_.QueueChooserAnswer(directory_.Path() + std::string(kDistributionFileName));
    ASSERT_TRUE(window_.Click(kSelect));
    ASSERT_TRUE(window_.Type(kVehicleCount, "1"));

    // Taken anew in each round, after Discard and Open. Being a reference, it lets check see the
    // current values each time.
    const FormState& form = Form();
    const auto check = [&] {
      // The limit is the bound as it reads back from its text, not the exact one: for a maximum of
      // 0.99999, shown as "1.0000", the value 1 is accepted.
      EXPECT_GE(form.mapRange.xMin, AsShown(form.mapBounds.xMin));
      EXPECT_LE(form.mapRange.xMax, AsShown(form.mapBounds.xMax));
      EXPECT_LE(form.mapRange.xMin, form.mapRange.xMax);
      EXPECT_GE(form.mapRange.yMin, AsShown(form.mapBounds.yMin));
      EXPECT_LE(form.mapRange.yMax, AsShown(form.mapBounds.yMax));
      EXPECT_LE(form.mapRange.yMin, form.mapRange.yMax);
    };
    check();
    // The form is not reopened between entries, so each text meets the range left by the one
    // before, which also tries the boxes in dragged and corrected states.
    for (int id : {kXMin, kXMax, kYMin, kYMax}) {
      for (const char* text : typedTexts) {
        SCOPED_TRACE(std::to_string(id) + " <- " + text);
        ASSERT_TRUE(window_.Type(id, text));
        check();
      }
    }
    ASSERT_TRUE(window_.Click(kResetRanges));
    check();
    ASSERT_TRUE(window_.Click(kClearAndReset));
    check();
  }
}

// A step past a limit changes nothing: the box is not even set again.
TEST_F(FormHandlersTest, PlusAndMinusStepWithinTheDigitLimits) {
  struct Case {
    const char* boxText;
    int button;
    const char* shown;
    int32_t digits;
    bool setsTheBox;
  };
  const Case cases[] = {
      {"8", kPlus, "9", 9, true},
      {"8", kMinus, "7", 7, true},
      {"11", kPlus, "12", 12, true},
      {"5", kMinus, "4", 4, true},
      {"20", kMinus, "12", 12, true},  // 19, held to the maximum by the box handler
      {"abc", kPlus, "4", 4, true},    // reads 0: one step up gives 1, which the box handler
                                       // raises to 4
      {"12", kPlus, "12", 12, false},  // at the maximum
      {"4", kMinus, "4", 4, false},    // at the minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.boxText) + (c.button == kPlus ? " +" : " -"));
    Discard();
    OpenForm();
    // Puts the text in without the box handler correcting it. Were 20 held to 12 at this point,
    // the click on minus would give 11 instead of the expected 12.
    window_.SetControlText(kObjectUidDigits, c.boxText);
    window_.ClearCalls();
    ASSERT_TRUE(window_.Click(c.button));
    EXPECT_EQ(window_.Text(kObjectUidDigits), c.shown);
    EXPECT_EQ(Form().objectUidDigits, c.digits);
    // Compares with zero rather than an exact count, because a corrected step can set the box
    // twice, first to 19 and then to 12.
    EXPECT_EQ(window_.CountCalls(Kind::kSetText, kObjectUidDigits) > 0, c.setsTheBox);
  }
}

TEST_F(FormHandlersTest, IntegerBoxesAreHeldWithinTheirLimits) {
  struct Case {
    int id;
    const char* typed;
    const char* shown;
    // Points to the FormState member that belongs to the box, so that one loop can check both
    // boxes.
    int32_t FormState::*field;
    int32_t value;
  };
  // Empty text reads as 0 and is raised like any value below the minimum, to 1 for the object id.
  // The rows share one form, so the last digits row also shows that a valid 7 is accepted after a
  // corrected 20.
  const Case cases[] = {
      {kStartingObjectId, "0", "1", &FormState::startingObjectId, 1},
      {kStartingObjectId, "-3", "1", &FormState::startingObjectId, 1},
      {kStartingObjectId, "", "1", &FormState::startingObjectId, 1},
      {kStartingObjectId, "1000000", "1000000", &FormState::startingObjectId, 1000000},
      {kObjectUidDigits, "2", "4", &FormState::objectUidDigits, 4},
      {kObjectUidDigits, "20", "12", &FormState::objectUidDigits, 12},
      {kObjectUidDigits, "7", "7", &FormState::objectUidDigits, 7},
  };
  OpenForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " <- " + c.typed);
    ASSERT_TRUE(window_.Type(c.id, c.typed));
    EXPECT_EQ(window_.Text(c.id), c.shown);
    EXPECT_EQ(Form().*c.field, c.value);
  }
}

TEST_F(FormHandlersTest, OutputFileNameControlsBuildSql) {
  OpenForm();
  // Longer than the 59 characters that the form keeps of a name, so the last row shows the cut.
  const std::string longName(70, 'q');
  struct Case {
    std::string typed;
    std::string name;
    bool buildSql;
  };
  // The empty name comes first and turns Build SQL off, so the one-letter name after it has to
  // turn it on again.
  const Case cases[] = {
      {"", "", false}, {"a", "a", true}, {longName, longName.substr(0, 59), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(window_.Type(kOutputFileName, c.typed));
    EXPECT_EQ(Form().outputFileName, c.name);
    EXPECT_EQ(window_.IsControlEnabled(kBuildSql), c.buildSql);
  }
}

TEST_F(FormHandlersTest, RadioButtonsSetTheModesAndTheSliders) {
  struct Case {
    int clicked;
    FuelMode fuelMode;
    DamageMode damageMode;
    bool fuelSliders;
    bool damageSliders;
  };
  // Each row gives both modes after its click, and the rows build on each other: a click in one
  // group must leave the other group as it was. Random fuel comes before the damage rows, so these
  // expect the fuel sliders to be enabled.
  const Case cases[] = {
      {kNoFuel, FuelMode::kEmpty, DamageMode::kRandom, false, true},
      {kFullFuel, FuelMode::kFull, DamageMode::kRandom, false, true},
      {kRandomFuel, FuelMode::kRandom, DamageMode::kRandom, true, true},
      {kNotDamaged, FuelMode::kRandom, DamageMode::kNone, true, false},
      {kRandomDamage, FuelMode::kRandom, DamageMode::kRandom, true, true},
  };
  OpenForm();
  // Places a slider by hand, so that the positions compared below include one chosen by the
  // operator.
  ASSERT_TRUE(window_.ReleaseSlider(kFuelMin, 30));
  const auto positions = [&] {
    return std::vector<int32_t>{
        window_.Slider(kFuelMin).position, window_.Slider(kFuelMax).position,
        window_.Slider(kDamageMin).position, window_.Slider(kDamageMax).position};
  };
  const std::vector<int32_t> before = positions();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicked);
    ASSERT_TRUE(window_.Click(c.clicked));
    EXPECT_EQ(Form().fuelMode, c.fuelMode);
    EXPECT_EQ(Form().damageMode, c.damageMode);
    EXPECT_EQ(window_.IsControlEnabled(kFuelMin), c.fuelSliders);
    EXPECT_EQ(window_.IsControlEnabled(kFuelMax), c.fuelSliders);
    EXPECT_EQ(window_.IsControlEnabled(kDamageMin), c.damageSliders);
    EXPECT_EQ(window_.IsControlEnabled(kDamageMax), c.damageSliders);
    // Enabling and disabling must not move a slider; the positions stay the same through all the
    // clicks.
    EXPECT_EQ(positions(), before);
  }
}

// A slider's value is the scale maximum less its position; releasing one beyond its partner
// brings the partner along.
TEST_F(FormHandlersTest, ReleasedSlidersSetTheirValues) {
  struct Case {
    const char* name;
    int released;
    int32_t position;
    int32_t partnerBefore;
    int32_t partnerAfter;
    int32_t minimumValue;
    int32_t maximumValue;
  };
  // The scale ends at 100, so a higher position means a lower value. Fuel MIN released at 30 is
  // worth 70; its partner at 50 is worth only 50 and is moved to 30. Released at 60 it is worth
  // 40, below the partner's 60, and the partner stays at 40.
  const Case cases[] = {
      {"fuel min above max", kFuelMin, 30, 50, 30, 70, 70},
      {"fuel min below max", kFuelMin, 60, 40, 40, 40, 60},
      {"fuel max below min", kFuelMax, 80, 60, 80, 20, 20},
      {"fuel max above min", kFuelMax, 20, 60, 60, 40, 80},
      {"damage min above max", kDamageMin, 10, 90, 10, 90, 90},
      {"damage max below min", kDamageMax, 100, 0, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Discard();
    OpenForm();
    const bool fuel = c.released == kFuelMin || c.released == kFuelMax;
    const int minimumId = fuel ? kFuelMin : kDamageMin;
    const int maximumId = fuel ? kFuelMax : kDamageMax;
    // The other slider of the same pair; fuel and damage sliders never move each other's values in
    // this table.
    const int partner = c.released == minimumId ? maximumId : minimumId;
    // The partner has to be in place before the release, which compares the two.
    window_.SetSliderPosition(partner, c.partnerBefore);
    ASSERT_TRUE(window_.ReleaseSlider(c.released, c.position));
    EXPECT_EQ(window_.Slider(c.released).position, c.position);
    EXPECT_EQ(window_.Slider(partner).position, c.partnerAfter);
    // Checks both values of the pair after one release, since the partner's value must follow its
    // position too.
    EXPECT_EQ(Form().*(fuel ? &FormState::fuelMinimum : &FormState::damageMinimum), c.minimumValue);
    EXPECT_EQ(Form().*(fuel ? &FormState::fuelMaximum : &FormState::damageMaximum), c.maximumValue);
  }
}

}  // namespace

}  // namespace tavrine
