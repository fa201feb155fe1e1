/*
 * Checks what the dialog shows and holds from opening to closing: starts on usable and unusable
 * settings, the reset button, and the write-back of the override file. A typical test writes
 * settings files, opens the dialog on the fake window and compares control states, the message
 * list and the form values. Tests that loop over cases share one fixture object, so each case
 * first discards the previous dialog, window and files. The write-back happens when the dialog is
 * destroyed, so the tests of it end the dialog or the app's run before they read the file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/tavrine_app.h"
#include "tests/config/file_size_limit.h"
#include "tests/dialog/dialog_fixture.h"
#include "tests/support/skip_on_windows.h"

namespace tavrine {

namespace {

using namespace ControlId;

// The failures differ by stage: kUnusable stands alone when the store cannot be opened, while a
// store that opens but fails its check gives a line with the reason, such as kLocation, and then
// kCannotRun.
constexpr const char* kUnusable = "Error locating or opening configuration data: cannot run.";
constexpr const char* kCannotRun = "Error reading configuration data: cannot run.";
constexpr const char* kLocation = "Error reading configuration data: location range error.";

// Everything the window shows, for comparing whole form states.
struct Snapshot {
  std::vector<std::string> texts;
  std::vector<bool> enabled;
  std::vector<bool> checked;
  std::vector<int32_t> sliders;
  std::vector<std::string> messages;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const FakeDialogWindow& window) {
  Snapshot snapshot;
  // The loop counts through the ids, so a control with an id outside kMessages to kMinus would go
  // uncompared. Each id is asked for text, check mark and slider whatever its kind, which keeps
  // the entries aligned by id.
  for (int id = kMessages; id <= kMinus; ++id) {
    snapshot.texts.push_back(window.Text(id));
    snapshot.enabled.push_back(window.IsControlEnabled(id));
    snapshot.checked.push_back(window.IsChecked(id));
    const FakeDialogWindow::SliderState slider = window.Slider(id);
    // Three numbers per id, so a changed range counts as a difference just as a moved slider does.
    snapshot.sliders.insert(snapshot.sliders.end(),
                            {slider.minimum, slider.maximum, slider.position});
  }
  snapshot.messages = window.Lines(kMessages);
  return snapshot;
}

class DialogStartTest : public DialogTest {};

// The store is unusable when the defaults file, the override file it names, or the name itself
// is missing: one line, and nothing but the list, "Clear Messages and Reset" and DONE to use.
TEST_F(DialogStartTest, UnusableConfigurationDisablesEveryInput) {
  struct Case {
    const char* name;
    std::function<void(DialogTest&)> prepare;
  };
  const Case cases[] = {
      {"no defaults file", [](DialogTest&) {}},
      {"no override named",
       [](DialogTest& t) {
         // Written directly, because WriteSettings would add the line that names the override
         // file.
         t.directory_.WriteFile("Tavrine.defaults", SettingsFileText(ValidSettings()));
       }},
      {"override missing",
       [](DialogTest& t) {
         t.WriteSettings(ValidSettings());
         // The defaults file still names the override file, which is now gone.
         std::remove((t.directory_.Path() + std::string(kOverrideFileName)).c_str());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Discard();
    c.prepare(*this);
    Open();
    EXPECT_EQ(Messages(), std::vector<std::string>{kUnusable});
    EXPECT_EQ(EnabledInputs(), std::vector<int>{});
    for (int id : {kMessages, kClearAndReset, kDone}) EXPECT_TRUE(window_.IsControlEnabled(id));
  }
}

TEST_F(DialogStartTest, ValidSettingsOpenTheFormReadyForSelect) {
  Start(ValidSettings());
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(EnabledInputs(), (std::vector<int>{kSelect, kDistributionPath}));
  // A successful start puts a single space in the path box, while settings that fail their check
  // leave it empty.
  const std::vector<std::pair<int, std::string>> texts{
      {kDistributionPath, " "}, {kVehicleCount, "0"},    {kXMin, "-100.0000"},
      {kXMax, "100.0000"},      {kYMin, "-50.0000"},     {kYMax, "50.0000"},
      {kStartingObjectId, "1"}, {kObjectUidDigits, "8"}, {kOutputFileName, "vehicles"}};
  for (const auto& [id, text] : texts) EXPECT_EQ(window_.Text(id), text) << id;
  for (int id : {kRandomFuel, kRandomDamage}) EXPECT_TRUE(window_.IsChecked(id)) << id;
  for (int id : {kNoFuel, kFullFuel, kNotDamaged}) EXPECT_FALSE(window_.IsChecked(id)) << id;
  struct SliderCase {
    int id;
    int32_t position;
  };
  // Slider positions run against the values: on this scale the position is 100 minus the value.
  // The fuel minimum of 0 therefore sits at position 100 and the maximum of 100 at position 0, as
  // the form values below confirm.
  for (const SliderCase& s : {SliderCase{kFuelMin, 100}, SliderCase{kFuelMax, 0},
                              SliderCase{kDamageMin, 100}, SliderCase{kDamageMax, 0}}) {
    EXPECT_EQ(window_.Slider(s.id).minimum, 0);
    EXPECT_EQ(window_.Slider(s.id).maximum, 100);
    EXPECT_EQ(window_.Slider(s.id).position, s.position) << s.id;
  }

  const FormState& form = Form();
  EXPECT_EQ(form.vehicleCount, 0);
  EXPECT_EQ(form.mapRange.xMin, -100.0f);
  EXPECT_EQ(form.mapRange.xMax, 100.0f);
  EXPECT_EQ(form.mapRange.yMin, -50.0f);
  EXPECT_EQ(form.mapRange.yMax, 50.0f);
  EXPECT_EQ(form.objectUidDigits, 8);
  EXPECT_EQ(form.startingObjectId, 1);
  EXPECT_EQ(form.outputFileName, "vehicles");
  EXPECT_EQ(form.fuelMode, FuelMode::kRandom);
  EXPECT_EQ(form.damageMode, DamageMode::kRandom);
  EXPECT_EQ(form.fuelMinimum, 0);
  EXPECT_EQ(form.fuelMaximum, 100);
  EXPECT_EQ(form.damageMinimum, 0);
  EXPECT_EQ(form.damageMaximum, 100);
  EXPECT_FALSE(dialog_->Distribution().loaded);
}

// The settings check is the form rules' (tested there case by case): the dialog shows its
// messages and leaves the whole form closed and empty.
TEST_F(DialogStartTest, InvalidSettingsShowTheRulesMessagesAndAnEmptyForm) {
  // 101 lies just above the MAP_X_MAX of 100 in ValidSettings, so the X range is crossed. One bad
  // pair is enough to keep the valid fields empty too.
  Start(With(ValidSettings(), "MAP_X_MIN", "101"));
  EXPECT_EQ(Messages(), (std::vector<std::string>{kLocation, kCannotRun}));
  EXPECT_EQ(EnabledInputs(), std::vector<int>{});
  for (int id : {kDistributionPath, kVehicleCount, kXMin, kObjectUidDigits, kOutputFileName}) {
    EXPECT_EQ(window_.Text(id), "") << id;
  }
  for (int id : {kNoFuel, kRandomFuel, kFullFuel, kRandomDamage, kNotDamaged}) {
    EXPECT_FALSE(window_.IsChecked(id)) << id;
  }
}

TEST_F(DialogStartTest, EqualMapBoundsPass) {
  // Both ends at 7 leave a range of a single point; a minimum above the maximum is refused, an
  // equal one is not.
  Start(With(With(ValidSettings(), "MAP_X_MIN", "7"), "MAP_X_MAX", "7"));
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(window_.Text(kXMin), "7.0000");
  EXPECT_EQ(window_.Text(kXMax), "7.0000");
}

// The OUID keys' fallback is below one digit, so only the map keys can go missing and pass.
TEST_F(DialogStartTest, MissingMapKeysShowTheirFallbacks) {
  Settings settings = ValidSettings();
  for (const char* key : {"MAP_X_MIN", "MAP_X_MAX", "MAP_Y_MIN", "MAP_Y_MAX"}) {
    settings = Without(settings, key);
  }
  Start(settings);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  // Each missing key falls back to the same number, so both axes get equal ends, which pass as in
  // EqualMapBoundsPass.
  for (int id : {kXMin, kXMax, kYMin, kYMax}) EXPECT_EQ(window_.Text(id), "-990999.0000") << id;
}

TEST_F(DialogStartTest, OneDigitAndAScaleFromZeroPass) {
  // The default digit count may equal the minimum: both are 1 here.
  Start(With(With(With(ValidSettings(), "MIN_OUID_CHARS", "1"), "DEFAULT_OUID_DIGITS", "1"),
             "SCALE_VALUES_MIN", "0"));
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(window_.Text(kObjectUidDigits), "1");
  EXPECT_EQ(Form().objectUidDigits, 1);
  EXPECT_EQ(window_.Slider(kFuelMax).minimum, 0);
}

// The ends of each SQL layout range pass, and below 1 the framing counts keep meaning no lines.
TEST_F(DialogStartTest, SqlLayoutWithinItsRangesPasses) {
  struct Case {
    const char* key;
    const char* value;
    // What the framing must hold: 0 where the case sets another key, since ValidSettings leads to
    // 0 rows per statement, else the value set. 2147483647 is the largest int32_t and must come
    // through unclipped.
    int32_t rowsPerStatement;
  };
  const Case cases[] = {
      {"SQL_FILE_START_LINES", "1000", 0},
      {"SQL_FILE_START_LINES", "-2147483647", 0},
      {"SQL_FILE_STOP_LINES", "1000", 0},
      {"SQL_FILE_STOP_LINES", "0", 0},
      {"SQL_STATEMENT_LINES", "1000", 0},
      {"SQL_STATEMENT_LINES", "0", 0},
      {"SQL_ROWS_PER_STATEMENT", "1", 1},
      {"SQL_ROWS_PER_STATEMENT", "2147483647", 2147483647},
      {"SQL_ROWS_PER_STATEMENT", "1000", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    Discard();
    Start(With(ValidSettings(), c.key, c.value));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(dialog_->Settings().framing.rowsPerStatement, c.rowsPerStatement);
    EXPECT_TRUE(window_.IsControlEnabled(kSelect));
  }
}

TEST_F(DialogStartTest, ModeSettingsCheckTheirRadioButtons) {
  struct Case {
    const char* fuel;
    const char* damage;
    FuelMode fuelMode;
    DamageMode damageMode;
    int fuelRadio;
    int damageRadio;
  };
  // The mode words are matched exactly, case included: "none" and "full" in lower case, an empty
  // text and an unknown word all end at random.
  const Case cases[] = {
      {"EMPTY", "NONE", FuelMode::kEmpty, DamageMode::kNone, kNoFuel, kNotDamaged},
      {"RANDOM", "RANDOM", FuelMode::kRandom, DamageMode::kRandom, kRandomFuel, kRandomDamage},
      {"FULL", "none", FuelMode::kFull, DamageMode::kRandom, kFullFuel, kRandomDamage},
      {"full", "", FuelMode::kRandom, DamageMode::kRandom, kRandomFuel, kRandomDamage},
      {"", "SOME", FuelMode::kRandom, DamageMode::kRandom, kRandomFuel, kRandomDamage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fuel) + "/" + c.damage);
    Discard();
    Start(With(With(ValidSettings(), "DEFAULT_VEHICLE_FUEL", c.fuel), "DEFAULT_VEHICLE_DAMAGE",
               c.damage));
    EXPECT_EQ(Form().fuelMode, c.fuelMode);
    EXPECT_EQ(Form().damageMode, c.damageMode);
    for (int id : {kNoFuel, kRandomFuel, kFullFuel, kRandomDamage, kNotDamaged}) {
      // Covers both groups at once: a button may be on only if it is the expected one of its
      // group, so a second button left on fails as well.
      EXPECT_EQ(window_.IsChecked(id), id == c.fuelRadio || id == c.damageRadio) << id;
    }
  }
}

TEST_F(DialogStartTest, DefaultOutputNameKeepsIts59FirstCharacters) {
  const std::string name(70, 'o');
  Start(With(ValidSettings(), "DEFAULT_OUTPUT_FILENAME", name));
  // The box keeps all 70 characters, as its own limit is 255, but reading it back yields 59 at
  // most. The form takes its name from that reading, so the two differ.
  EXPECT_EQ(Form().outputFileName, name.substr(0, 59));
  EXPECT_EQ(window_.Text(kOutputFileName), name);
}

// tavrine-cli starts from the shared starting values; the window's reset, which sets its boxes
// from the settings and reads them back, must arrive at the same ones.
TEST_F(DialogStartTest, ResetArrivesAtTheSharedStartingValues) {
  struct Case {
    const char* name;
    Settings settings;
  };
  // Most of these values change on their way through a box. -250.56789 is shown with four decimals
  // and returns as -250.5679; 49.99999 returns as 50. -3e38 needs a minus sign and 39 digits
  // before the point, but a real number is read from 39 characters at most, so the last of those
  // digits is lost and the value comes back near -3e37. A name of 72 characters is cut to 59, and
  // one of exactly 59 stays whole.
  const Case cases[] = {
      {"bounds of more than four decimals",
       With(With(With(ValidSettings(), "MAP_X_MIN", "-250.56789"), "MAP_X_MAX", "100.00005"),
            "MAP_Y_MAX", "49.99999")},
      {"a bound whose text is longer than its box reads",
       With(ValidSettings(), "MAP_X_MIN", "-3e38")},
      {"a name longer than its box",
       With(ValidSettings(), "DEFAULT_OUTPUT_FILENAME", std::string(72, 'n'))},
      {"a name of 59 characters",
       With(ValidSettings(), "DEFAULT_OUTPUT_FILENAME", std::string(59, 'n'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Discard();
    Start(c.settings);
    ASSERT_EQ(Messages(), std::vector<std::string>{});
    // No click is needed before this: opening the dialog already fills the boxes and reads them
    // back.
    const FormValues start = StartingFormValues(Form());
    EXPECT_EQ(Form().mapRange.xMin, start.mapRange.xMin);
    EXPECT_EQ(Form().mapRange.xMax, start.mapRange.xMax);
    EXPECT_EQ(Form().mapRange.yMin, start.mapRange.yMin);
    EXPECT_EQ(Form().mapRange.yMax, start.mapRange.yMax);
    EXPECT_EQ(Form().outputFileName, start.outputFileName);
  }
}

TEST_F(DialogStartTest, ResetTwiceLeavesTheSameStateAsAFreshStart) {
  Start(ValidSettings());
  const Snapshot fresh = Take(window_);
  // LoadData starts a second dialog on the same window before it loads, so the fresh snapshot
  // comes from an earlier dialog with the same settings.
  LoadData();
  window_.Type(kVehicleCount, "5");
  window_.Type(kXMin, "20");
  window_.Type(kOutputFileName, "");
  // Without a difference here, the comparisons after the reset would prove nothing.
  ASSERT_NE(Take(window_), fresh);

  ASSERT_TRUE(window_.Click(kClearAndReset));
  const Snapshot once = Take(window_);
  ASSERT_TRUE(window_.Click(kClearAndReset));
  EXPECT_EQ(Take(window_), once);
  // The snapshot includes the message list, so the lines written while loading must be gone too.
  EXPECT_EQ(once, fresh);
  EXPECT_EQ(Form().vehicleCount, 0);
  EXPECT_EQ(Form().outputFileName, "vehicles");
  // Loaded data is not part of the snapshot, so it is checked on the dialog itself.
  EXPECT_FALSE(dialog_->Distribution().loaded);
  EXPECT_TRUE(dialog_->Distribution().entries.empty());
  EXPECT_TRUE(dialog_->SpecData().Vehicles().empty());
}

TEST_F(DialogStartTest, ResetKeepsTheOperatorsModes) {
  // The mode buttons are not enabled after a bare start; they need loaded data and a vehicle count
  // first.
  OpenForm();
  ASSERT_TRUE(window_.Click(kFullFuel));
  ASSERT_TRUE(window_.Click(kNotDamaged));
  ASSERT_TRUE(window_.Click(kClearAndReset));
  EXPECT_TRUE(window_.IsChecked(kFullFuel));
  EXPECT_FALSE(window_.IsChecked(kRandomFuel));
  EXPECT_TRUE(window_.IsChecked(kNotDamaged));
  // ValidSettings asks for random in both groups, so full fuel and no damage can only come from
  // the clicks.
  EXPECT_EQ(Form().fuelMode, FuelMode::kFull);
  EXPECT_EQ(Form().damageMode, DamageMode::kNone);
}

// After a failed start the reset still opens the file choice and ends, whatever the settings
// fields hold: bounds and digit limits out of order included.
TEST_F(DialogStartTest, ResetAfterAFailedStartOpensTheFileChoice) {
  struct Case {
    const char* name;
    std::function<void(DialogTest&)> prepare;
  };
  const Settings valid = ValidSettings();
  const Case cases[] = {
      {"no settings", [](DialogTest&) {}},
      {"map bounds crossed",
       [&](DialogTest& t) { t.WriteSettings(With(valid, "MAP_X_MIN", "101")); }},
      {"ouid limits crossed",
       [&](DialogTest& t) { t.WriteSettings(With(valid, "MIN_OUID_CHARS", "20")); }},
      {"scale crossed",
       [&](DialogTest& t) { t.WriteSettings(With(valid, "SCALE_VALUES_MIN", "200")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Discard();
    c.prepare(*this);
    Open();
    // Makes sure that the start did fail, so that the reset is tried from a closed form in each
    // case.
    ASSERT_FALSE(Messages().empty());

    ASSERT_TRUE(window_.Click(kClearAndReset));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(EnabledInputs(), (std::vector<int>{kSelect, kDistributionPath}));
    EXPECT_EQ(window_.Text(kDistributionPath), " ");
    // With the map bounds crossed the settings say 101 to 100, yet the form must end with its
    // bounds in order. Only the order is checked, not which values the reset arrives at.
    EXPECT_LE(Form().mapRange.xMin, Form().mapRange.xMax);
    EXPECT_LE(Form().mapRange.yMin, Form().mapRange.yMax);
  }
}

// The override file is rewritten when the dialog goes, after the modal run: not before.
TEST_F(DialogStartTest, OverridesAreWrittenBackOnceTheRunEnds) {
  WriteSettings(ValidSettings(), {{"DEFAULT_OUTPUT_FILENAME", "others"}});
  const std::string written = directory_.ReadFile(kOverrideFileName);
  // The added comment line serves as a marker: a rewrite drops it, so the file shows whether it
  // has been rewritten yet.
  directory_.WriteFile(kOverrideFileName, "// kept until the end of the run\r\n" + written);
  const std::string original = directory_.ReadFile(kOverrideFileName);

  std::vector<std::string> seenDuringRun;
  // The action runs inside the modal run, while the dialog is alive. Even after a reset the file
  // it reads must still carry the marker line.
  window_.AddAction([&](FakeDialogWindow& window) {
    window.Click(kClearAndReset);
    seenDuringRun.push_back(window.Text(kOutputFileName));
    seenDuringRun.push_back(directory_.ReadFile(kOverrideFileName));
  });
  window_.SetModalResult(2);
  // Run creates and destroys its own dialog on the window, so Open is not called and dialog_ stays
  // empty. It returns the modal result set above.
  EXPECT_EQ(CTavrineApp().Run(window_, directory_.Environment(clock_.Source())), 2);

  EXPECT_EQ(seenDuringRun, (std::vector<std::string>{"others", original}));
  EXPECT_EQ(directory_.ReadFile(kOverrideFileName),
            "[DEFAULT_OUTPUT_FILENAME] = others\r\n[END]\r\n");
}

TEST_F(DialogStartTest, AnUnchangedOverrideFileIsLeftAsItWas) {
  // The override repeats the default value, "vehicles", so it changes nothing in the form.
  WriteSettings(ValidSettings(), {{"DEFAULT_OUTPUT_FILENAME", "vehicles"}});
  const std::string original = directory_.ReadFile(kOverrideFileName);
  EXPECT_EQ(CTavrineApp().Run(window_, directory_.Environment(clock_.Source())), 1);
  EXPECT_EQ(directory_.ReadFile(kOverrideFileName), original);
  // The single space shows that the dialog did start successfully in this run, so the file was not
  // left alone merely because the start failed.
  EXPECT_EQ(window_.Text(kDistributionPath), " ");
}

// The lines that the write-back could not reproduce are named in the list; the tool runs on the
// rest, and the override file stays as written.
TEST_F(DialogStartTest, RefusedOverrideLinesAreNamedAndTheFileKept) {
  WriteSettings(ValidSettings());
  // The fuel line is 23 characters up to and including its "=", plus 4072, which makes 4095 as it
  // stands. Rewritten with a space on each side of the "=" it would take 4097, two more than a
  // line may hold. The key of the next line contains "=", so a rewritten line could not be split
  // again at the right place.
  const std::string overrides =
      "[DEFAULT_OUTPUT_FILENAME] = others\r\n// long one next\r\n"
      "[DEFAULT_VEHICLE_FUEL]=" +
      std::string(4072, 'x') + "\r\n[K=1] = x\r\n[END]\r\n";
  directory_.WriteFile(kOverrideFileName, overrides);
  Open();
  const std::string path = directory_.Path() + std::string(kOverrideFileName);
  // The comment line counts in the numbering, so the refused lines are 3 and 4.
  EXPECT_EQ(
      Messages(),
      (std::vector<std::string>{
          "Settings line ignored, longer than 4095 characters once rewritten: " + path + " line 3",
          "Settings line ignored, \"=\" inside its key: " + path + " line 4"}));
  EXPECT_EQ(EnabledInputs(), (std::vector<int>{kSelect, kDistributionPath}));
  // The accepted first line still takes effect, although the lines after it were refused.
  EXPECT_EQ(window_.Text(kOutputFileName), "others");
  EXPECT_TRUE(window_.IsChecked(kRandomFuel));
  // Ends the dialog inside the test, in the fixture's own order, so that any write-back is over
  // before the file is read.
  window_.Detach();
  dialog_.reset();
  EXPECT_EQ(directory_.ReadFile(kOverrideFileName), overrides);
}

TEST_F(DialogStartTest, OverrideNamingTheDefaultsFileCannotRunAndWritesNothing) {
  // The defaults file names itself as the override file, through a path with "./" in front.
  // MAP_X_MIN stands in it twice, as -100 and -7, so a rewrite that kept one value per key would
  // change the bytes compared below.
  directory_.WriteFile("Tavrine.defaults",
                       "[PROGRAM_CONFIG_FILE_NAME] = ./Tavrine.defaults\r\n" +
                           SettingsFileText(With(ValidSettings(), "MAP_X_MIN", "-100")) +
                           "[MAP_X_MIN] = -7\r\n");
  const std::string original = directory_.ReadFile("Tavrine.defaults");
  Open();
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Error reading configuration data: PROGRAM_CONFIG_FILE_NAME names the defaults "
                "file.",
                kCannotRun}));
  EXPECT_EQ(EnabledInputs(), std::vector<int>{});
  window_.Detach();
  dialog_.reset();
  EXPECT_EQ(directory_.ReadFile("Tavrine.defaults"), original);
}

// The window is gone when the override file is written back: a failure is told on standard error.
TEST_F(DialogStartTest, AFailedWriteBackIsToldOnStandardError) {
  SKIP_ON_WINDOWS("no file size limit of a process makes the write-back fail on Windows");
  // The rewritten settings line would take 328 characters: 25 for the key in brackets, 3 for the "
  // = " and 300 for the name. That is well beyond the limit of 200 set below.
  WriteSettings(ValidSettings(), {{"DEFAULT_OUTPUT_FILENAME", std::string(300, 'o')}});
  const std::string original = directory_.ReadFile(kOverrideFileName);
  Open();
  ASSERT_EQ(Messages(), std::vector<std::string>{});
  window_.Detach();
  testing::internal::CaptureStderr();
  {
    // Room for the report on standard error (captured to a file), none for the settings line.
    FileSizeLimit limit(200);
    ASSERT_TRUE(limit.Active());
    // Destroying the dialog performs the write-back, so it has to happen while the limit object
    // lives. The block ends before the captured text and the override file are read.
    dialog_.reset();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Tavrine: the override file could not be rewritten and stays as it was: " +
                directory_.Path() + std::string(kOverrideFileName) + "\n");
  // A failed rewrite must not cost the operator the old settings: the file keeps its full content
  // rather than a cut one.
  EXPECT_EQ(directory_.ReadFile(kOverrideFileName), original);
}

}  // namespace

}  // namespace tavrine
