// The same form values, seed and time give the same bytes whether the window's dialog logic
// builds the file or tavrine-cli does.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/control_ids.h"
#include "app/tavrine_dlg.h"
#include "tests/cli/built_cli.h"
#include "tests/cli/headless_fixture.h"
#include "tests/support/fake_dialog_window.h"
#include "tests/support/pinned_clock.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using namespace ControlId;

struct SliderRange {
  int32_t minimum;
  int32_t maximum;
};

// The form as the operator leaves it. Texts are typed as they stand; ranges are on the sample
// settings' slider scale, 0 to 100.
struct FormCase {
  const char* name;
  const char* count;
  const char* fuel;    // none, random, full
  const char* damage;  // random, none
  std::optional<SliderRange> fuelRange;
  std::optional<SliderRange> damageRange;
  std::optional<std::array<const char*, 4>> map;  // X min, X max, Y min, Y max
  const char* startId;
  const char* uidDigits;
};

class WindowEquivalenceTest : public HeadlessTest {
 protected:
  // Drives the dialog logic on the in-memory window through the case, typing `typedName` into
  // the output name box unless it is null; returns the file `writtenName` that it wrote and the
  // seed that its SELECT took from the clock.
  std::string BuildInWindow(const FormCase& c, int32_t& seed, const char* typedName = "window",
                            const std::string& writtenName = "window.sql") {
    const PinnedClock clock(PinnedLocalTime());
    FakeDialogWindow window;
    std::string written;
    {
      CTavrineDlg dialog(window, {module_.Path(), clock.Source()});
      window.Attach(dialog);
      dialog.OnInitDialog();
      window.QueueChooserAnswer(module_.PathOf("dynamic_vehicles.sqf"));
      EXPECT_TRUE(window.Click(kSelect));
      // Build SQL's damage draws move the spec data's seed on; the run starts from this one.
      seed = dialog.Random().CommandState();
      EXPECT_TRUE(window.Type(kVehicleCount, c.count));
      EXPECT_TRUE(window.Click(std::string(c.fuel) == "none"   ? kNoFuel
                               : std::string(c.fuel) == "full" ? kFullFuel
                                                               : kRandomFuel));
      EXPECT_TRUE(window.Click(std::string(c.damage) == "none" ? kNotDamaged : kRandomDamage));
      // A slider's value is the scale's top minus its position.
      if (c.fuelRange) {
        EXPECT_TRUE(window.ReleaseSlider(kFuelMin, 100 - c.fuelRange->minimum));
        EXPECT_TRUE(window.ReleaseSlider(kFuelMax, 100 - c.fuelRange->maximum));
      }
      if (c.damageRange) {
        EXPECT_TRUE(window.ReleaseSlider(kDamageMin, 100 - c.damageRange->minimum));
        EXPECT_TRUE(window.ReleaseSlider(kDamageMax, 100 - c.damageRange->maximum));
      }
      if (c.map) {
        // Each maximum first: the boxes start at the bounds, so no end is dragged along.
        EXPECT_TRUE(window.Type(kXMax, (*c.map)[1]));
        EXPECT_TRUE(window.Type(kXMin, (*c.map)[0]));
        EXPECT_TRUE(window.Type(kYMax, (*c.map)[3]));
        EXPECT_TRUE(window.Type(kYMin, (*c.map)[2]));
      }
      EXPECT_TRUE(window.Type(kStartingObjectId, c.startId));
      EXPECT_TRUE(window.Type(kObjectUidDigits, c.uidDigits));
      if (typedName != nullptr) {
        EXPECT_TRUE(window.Type(kOutputFileName, typedName));
      }
      EXPECT_TRUE(window.Click(kBuildSql));
      EXPECT_EQ(window.Lines(kMessages).back(), "Spawned " + std::string(c.count) + " vehicles.");
      window.Detach();
    }
    return module_.ReadFile(writtenName);
  }

  // The command line that sets the case's form, with the given seed and the pinned time.
  std::vector<std::string> FormArguments(const FormCase& c, int32_t seed) const {
    std::vector<std::string> arguments;
    const auto add = [&arguments](std::vector<std::string> more) {
      arguments.insert(arguments.end(), more.begin(), more.end());
    };
    add({"--count", c.count, "--fuel", c.fuel, "--damage", c.damage});
    const auto range = [](const SliderRange& r) {
      return std::to_string(r.minimum) + ":" + std::to_string(r.maximum);
    };
    if (c.fuelRange) add({"--fuel-range", range(*c.fuelRange)});
    if (c.damageRange) add({"--damage-range", range(*c.damageRange)});
    if (c.map) {
      add({"--map",
           std::string((*c.map)[0]) + "," + (*c.map)[1] + "," + (*c.map)[2] + "," + (*c.map)[3]});
    }
    add({"--start-id", c.startId, "--uid-digits", c.uidDigits, "--seed", std::to_string(seed),
         "--time", kPinnedLocalTimeText});
    return arguments;
  }

  ProgramRun BuildHeadless(const FormCase& c, int32_t seed) const {
    std::vector<std::string> arguments = SampleInputs();
    const std::vector<std::string> form = FormArguments(c, seed);
    arguments.insert(arguments.end(), form.begin(), form.end());
    arguments.insert(arguments.end(), {"--output", "headless.sql"});
    return Cli(arguments);
  }
};

TEST_F(WindowEquivalenceTest, SameFormSeedAndTimeGiveTheSameBytes) {
  const FormCase cases[] = {
      {"one vehicle, no fuel, random damage", "1", "none", "random", std::nullopt, std::nullopt,
       std::nullopt, "1", "12"},
      {"a thousand past the 32-bit IDs, random fuel and damage ranges, part of the map", "1000",
       "random", "random", SliderRange{20, 80}, SliderRange{10, 60},
       std::array{"1000", "9000", "2000.5", "14000.25"}, "2147483000", "8"},
      {"full fuel, not damaged, a map line", "7", "full", "none", std::nullopt, std::nullopt,
       std::array{"5000", "5000", "0", "15360"}, "100", "4"},
      {"random fuel at one value, from the last 32-bit ID, bounds typed out", "50", "random",
       "none", SliderRange{30, 30}, std::nullopt, std::array{"0", "15360", "0", "15360"},
       "2147483647", "18"},
      {"full fuel, damage at zero", "1000", "full", "random", std::nullopt, SliderRange{0, 0},
       std::nullopt, "1", "12"},
      {"a map range typed with more than four decimals", "500", "random", "random", std::nullopt,
       std::nullopt, std::array{"1000.123456", "9000.98765", "0.00001", "15000.55555"}, "1", "9"},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t seed = 0;
    const std::string fromWindow = BuildInWindow(c, seed);
    EXPECT_EQ(seed, SeedFromLocalTime(PinnedLocalTime()));
    const ProgramRun headless = BuildHeadless(c, seed);
    ASSERT_EQ(headless.status, 0) << headless.err;
    ASSERT_FALSE(fromWindow.empty());
    EXPECT_TRUE(work_.ReadFile("headless.sql") == fromWindow)
        << "tavrine-cli wrote other bytes than the window";
    EXPECT_NE(
        headless.err.find("Wrote " + std::string(c.count) + " vehicles to headless.sql; seed " +
                          std::to_string(seed) + ", time \"" + kPinnedLocalTimeText + "\"."),
        std::string::npos)
        << headless.err;
  }
}

// Settings that the form's boxes cannot show as they are: bounds of more than four decimals and
// a default output name longer than its box. tavrine-cli, beside its settings as the window is,
// without --map and --output, must start from what the window's boxes hold.
TEST_F(WindowEquivalenceTest, SettingsBeyondTheBoxesGiveTheSameBytesAndName) {
  const std::string longName =
      "vehicles_for_the_northern_map_of_the_winter_season_of_2026_v2_final";
  ASSERT_GT(longName.size(), 59u);
  module_.WriteFile("Tavrine.overrides",
                    "[MAP_X_MIN] = -250.56789\r\n"
                    "[MAP_X_MAX] = 15360.00004\r\n"
                    "[MAP_Y_MIN] = 0.12345\r\n"
                    "[MAP_Y_MAX] = 9999.99999\r\n"
                    "[DEFAULT_OUTPUT_FILENAME] = " +
                        longName + "\r\n[END]\r\n");
  // The window's box keeps the first 59 characters of the name.
  const std::string written = longName.substr(0, 59) + ".sql";
  const FormCase c{"whole map, default name",
                   "3000",
                   "random",
                   "random",
                   std::nullopt,
                   std::nullopt,
                   std::nullopt,
                   "1",
                   "12"};
  int32_t seed = 0;
  const std::string fromWindow = BuildInWindow(c, seed, nullptr, written);
  ASSERT_FALSE(fromWindow.empty());
  ASSERT_TRUE(std::filesystem::remove(module_.PathOf(written)));

  // The executable beside the settings, where it reads them and writes its file.
  const std::string cli = module_.PathOf("tavrine-cli");
  std::filesystem::copy_file(BuiltCli(), cli);
  std::vector<std::string> arguments{cli, "--distribution", module_.PathOf("dynamic_vehicles.sqf")};
  const std::vector<std::string> form = FormArguments(c, seed);
  arguments.insert(arguments.end(), form.begin(), form.end());
  const ProgramRun headless = RunProgram(arguments, work_.Path());
  ASSERT_EQ(headless.status, 0) << headless.err;
  EXPECT_TRUE(module_.ReadFile(written) == fromWindow)
      << "tavrine-cli wrote other bytes than the window";
  EXPECT_NE(headless.err.find("Wrote 3000 vehicles to " + module_.PathOf(written) + ";"),
            std::string::npos)
      << headless.err;
}

}  // namespace

}  // namespace tavrine
