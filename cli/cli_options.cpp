/*
 * Turns the command line into a CliOptions, or into an exit status when the run has to end at
 * once. AddOptions registers the options with CLI11, tying each to a variable that
 * ParseCommandLine owns; parsing then fills those variables, and exceptions carry help, version
 * and errors back out. Zones and world files are gathered as plain texts first and moved into the
 * options afterwards. Only what can be judged without the settings is checked here; map bounds,
 * slider scale and UID digits are left to TakeOptionsIntoForm.
 */
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "cli/cli_messages.h"
#include "cli/map_picture.h"
#include "commands/placement_rules.h"
#include "commands/vehicle_modes.h"
#include "picture/map_transform.h"
#include "picture/picture_format.h"

namespace tavrine {

namespace {

constexpr std::string_view kHelpHint = "Run with --help for more information.";

constexpr char kDescription[] =
    "Builds the SQL file of the Tavrine window without a window: reads the settings, reads and "
    "verifies the type distribution and the vehicle spec file, and writes one row per vehicle. "
    "Values left out start as the form starts. Messages go to standard error.";

constexpr char kFooter[] =
    "Exit status: 0 the SQL was written; 1 the settings, the distribution, the spec file or the "
    "output could not be read or written; 2 a usage error; 130, 143, 129 when SIGINT, SIGTERM "
    "or SIGHUP stopped the run (nothing of it is left).";

// Reads an option's text with `read`; text that does not read is a usage error naming the form
// the option wants.
template <typename Value, typename Read>
CLI::Option* AddReadOption(CLI::App& app, const std::string& name, std::optional<Value>& target,
                           Read read, const std::string& wanted, const std::string& help) {
  // The callback runs during parsing, and only for an option that was given, so a target left out
  // stays empty. It holds `target` by reference, which must therefore outlive app.parse; the
  // reader and the texts are copied because the arguments of this call are gone by then.
  CLI::Option* option = app.add_option_function<std::string>(
      name,
      [&target, read, name, wanted](const std::string& text) {
        std::optional<Value> value = read(text);
        // ValidationError is a CLI::ParseError, so ParseCommandLine catches it with the other
        // usage errors and ends with status 2. The target is not touched when the text is refused.
        if (!value) throw CLI::ValidationError(name, "expected " + wanted + ", got '" + text + "'");
        target = std::move(value);
      },
      help);
  return option;
}

// A whole number of at least `lowest`.
std::function<std::optional<int32_t>(std::string_view)> AtLeast(int32_t lowest) {
  // The limit is captured by value because the returned function is called long after AtLeast has
  // returned. Text that is no number and a number that is too low both give nothing, so
  // AddReadOption reports them with the same wording: with a lowest of 1, a value of 0 is refused
  // and 1 is taken.
  return [lowest](std::string_view text) -> std::optional<int32_t> {
    const std::optional<int32_t> value = ReadDecimalOption(text);
    if (!value || *value < lowest) return std::nullopt;
    return value;
  };
}

std::string Text(int32_t value) {
  return std::to_string(value);
}

// A file name must name something.
std::string NotEmpty(const std::string& text) {
  // CLI11 takes an empty string from a check as approval and any other string as the error text,
  // so the empty result here means that the name was accepted.
  return text.empty() ? "expected a file name, got nothing" : "";
}

// Registers every option; a new option is one more line here and one more field in CliOptions.
void AddOptions(CLI::App& app, CliOptions& options, std::optional<int32_t>& vehicleCount,
                std::optional<int32_t>& startingObjectId, std::vector<std::string>& zoneTexts,
                std::vector<std::string>& worldFiles) {
  app.add_option("--settings", options.settingsFile,
                 "Defaults file to read, with the override file that it names beside it "
                 "(default: Tavrine.defaults beside the executable); the vehicle spec file is "
                 "read from the same folder. The override file is never rewritten.")
      ->type_name("FILE")
      ->check(NotEmpty);
  app.add_option("--distribution", options.distributionFile,
                 "Type distribution file (.sqf) to read")
      ->type_name("FILE")
      ->check(NotEmpty)
      ->required();
  // The count is read into a separate optional because CliOptions holds a plain number, while
  // AddReadOption fills optionals. Being required, it has a value whenever parsing succeeds, and
  // ParseCommandLine relies on that when it dereferences it.
  AddReadOption(app, "--count", vehicleCount, AtLeast(kFewestVehiclesToBuild),
                "a whole number of at least " + Text(kFewestVehiclesToBuild),
                "Vehicles to generate (at least " + Text(kFewestVehiclesToBuild) + ")")
      ->type_name("N")
      ->required();
  AddReadOption(
      app, "--map", options.map, ReadMapOption,
      "XMIN,XMAX,YMIN,YMAX (four numbers of at most " + Text(kRealCharacters) + " characters)",
      "Map range to place the vehicles in, within the map bounds of the settings "
      "(default: the bounds)")
      ->type_name("XMIN,XMAX,YMIN,YMAX");

  // AddReadOption calls its reader with the text alone, so the lambda supplies the spelling that
  // the command line uses. The damage mode and the counts rule are wrapped for the same reason.
  AddReadOption(
      app, "--fuel", options.fuelMode,
      [](std::string_view text) { return ReadFuelMode(text, Spelling::kCommandLine); },
      "none, random or full", "Fuel mode (default: DEFAULT_VEHICLE_FUEL)")
      ->type_name("none|random|full");
  // Only the form MIN:MAX is checked at this point. Whether the ends lie on the slider scale,
  // stand in order and go with random fuel depends on the settings and the final mode, so
  // CheckRange decides that later.
  AddReadOption(app, "--fuel-range", options.fuelRange, ReadRangeOption,
                "MIN:MAX (two whole numbers)",
                "Random fuel between MIN and MAX on the sliders' scale, SCALE_VALUES_MIN to "
                "SCALE_VALUES_MAX (default: the whole scale); needs random fuel")
      ->type_name("MIN:MAX");
  AddReadOption(
      app, "--damage", options.damageMode,
      [](std::string_view text) { return ReadDamageMode(text, Spelling::kCommandLine); },
      "random or none", "Damage mode (default: DEFAULT_VEHICLE_DAMAGE)")
      ->type_name("random|none");
  AddReadOption(app, "--damage-range", options.damageRange, ReadRangeOption,
                "MIN:MAX (two whole numbers)",
                "Random damage between MIN and MAX on the sliders' scale (default: the whole "
                "scale); needs random damage")
      ->type_name("MIN:MAX");

  AddReadOption(app, "--start-id", startingObjectId, AtLeast(kLowestStartingObjectId),
                "a whole number from " + Text(kLowestStartingObjectId) + " to " +
                    Text(std::numeric_limits<int32_t>::max()),
                "First object ID (default: one past the world's highest, else " +
                    Text(kLowestStartingObjectId) + ")")
      ->type_name("N");
  // Any whole number passes here, since the limits are settings that have not been consulted yet;
  // TakeOptionsIntoForm applies them.
  AddReadOption(app, "--uid-digits", options.objectUidDigits, ReadDecimalOption, "a whole number",
                "Digits of each object UID, from MIN_OUID_CHARS to MAX_OUID_CHARS (default: "
                "DEFAULT_OUID_DIGITS)")
      ->type_name("N");
  AddReadOption(
      app, "--rows-per-statement", options.rowsPerStatement, AtLeast(kFewestRowsPerStatement),
      "a whole number of at least 1",
      "Rows in each INSERT statement, at least 1; after them the statement ends and the "
      "statement lines of the settings open the next (default: SQL_ROWS_PER_STATEMENT; one "
      "statement when the settings leave it out)")
      ->type_name("N");
  app.add_option("--output", options.output,
                 "Where the SQL goes, relative to the current folder; - for standard output "
                 "(default: DEFAULT_OUTPUT_FILENAME.sql beside the executable, where the window "
                 "writes). A file appears only when it was written whole.")
      ->type_name("FILE")
      ->check(NotEmpty);
  AddReadOption(app, "--seed", options.seed, ReadDecimalOption, "a whole number within 32 bits",
                "Seed of the random draws (default: from the clock, as the window takes it); "
                "every run reports the seed it used")
      ->type_name("N");
  AddReadOption(app, "--time", options.time, ReadTimeOption, "\"YYYY-MM-DD HH:MM:SS\"",
                "Time stamp written in the rows (default: the local time when the rows are "
                "built); with --seed, two runs give the same bytes")
      ->type_name("\"YYYY-MM-DD HH:MM:SS\"");

  // The size in the help text comes from a default PictureSize, so it follows that type if its
  // defaults change.
  app.add_option("--picture", options.picture,
                 "Also draw the map of the vehicles (" + Text(PictureSize{}.width) + " x " +
                     Text(PictureSize{}.height) +
                     ") into FILE.png or FILE.svg, after the SQL is written; the picture that "
                     "the window's Show Map shows")
      ->type_name("FILE.png|FILE.svg")
      ->check(CLI::Validator(
          [](const std::string& path) {
            // The renderer is asked about before the file name, so a build without one gives that
            // reason for any name, even one with a wrong ending. Since this is a check, the
            // refusal comes while parsing, before any SQL is written.
            if (!MapPictureAvailable()) return std::string(CliMessage::kNoPictureRenderer);
            return PictureFormatOf(path) ? std::string()
                                         : "a picture file name ends in .png or .svg";
          },
          "", "picture file"));

  app.add_option("--mask", options.mask,
                 "Ground mask PNG, stretched over the map bounds: white land, blue water, black "
                 "nowhere; land TYPEs stand on land, water TYPEs on water (default: "
                 "MAP_MASK_FILE beside the settings; none)")
      ->type_name("FILE")
      ->check(NotEmpty);
  AddReadOption(app, "--water-types", options.waterTypes, ReadWaterTypes,
                "TYPE names of four characters joined by commas",
                "TYPEs that go on water with a mask, every other TYPE on land (default: "
                "WATER_TYPES)")
      ->type_name("LIST");
  AddReadOption(app, "--min-spacing", options.minSpacing, ReadSpacing, "a number of 0 or more",
                "Least distance between any two vehicles in map units, 0 for none (default: "
                "MIN_VEHICLE_SPACING; none)")
      ->type_name("D");
  app.add_option("--map-image", options.mapImage,
                 "Picture of the world (PNG) drawn beneath the marks of --picture, stretched "
                 "over the map bounds (default: MAP_IMAGE_FILE beside the settings; with a mask "
                 "and no image, the mask's ground in pale colours)")
      ->type_name("FILE")
      ->check(NotEmpty);

  // Zones are collected as raw text and read after parsing, where their number is checked too. No
  // delimiter is set, so the commas within a zone do not split it. Turning extra arguments off
  // makes each --zone take exactly one value; a list option would otherwise also take the words
  // that follow it.
  app.add_option("--zone", zoneTexts,
                 "A zone painted on the mask in its own colour, repeatable, at most " +
                     Text(kMostZones) +
                     "; every --zone together replaces the zones of the settings (default: "
                     "MAP_ZONES and MAP_ZONE_1 ...). A TYPE named by zones stands only in them; a "
                     "reserved zone takes only its TYPEs, a shared one also the unnamed TYPEs of "
                     "its ground")
      ->type_name("\"NAME,#RRGGBB,land|water,shared|reserved,TYPE TYPE ...\"")
      ->allow_extra_args(false);
  AddReadOption(app, "--type-limits", options.typeLimits, ReadTypeLimits,
                "TYPE=N joined by commas, each TYPE once",
                "At most N vehicles of each TYPE named (default: TYPE_LIMITS; none)")
      ->type_name("TYPE=N,...");
  AddReadOption(
      app, "--counts", options.counts,
      [](std::string_view text) { return ReadCountsRule(text, Spelling::kCommandLine); },
      "weights, limits or top-up",
      "The distribution's counts as weights, as the most vehicles of each class, or as the most "
      "of each class less the world's objects of that class (top-up: what the world lacks) "
      "(default: DISTRIBUTION_COUNTS; weights)")
      ->type_name("weights|limits|top-up");
  app.add_option("--spots", options.spotsFile,
                 "Fixed spawn spots, relative to the current folder: lines of x, y, direction "
                 "or empty, TYPEs; those TYPEs stand only on its spots, one vehicle a spot "
                 "(default: SPAWN_SPOTS_FILE beside the settings; none)")
      ->type_name("FILE")
      ->check(NotEmpty);

  // Extra arguments stay on here, so one --world may be followed by several files, and repeated
  // options add to the same list.
  app.add_option("--world", worldFiles,
                 "An SQL file of the world table's rows as it stands (a dump or an SQL client's "
                 "export as INSERT statements, or a file Tavrine wrote), relative to the current "
                 "folder, repeatable; every --world together replaces the settings' world files "
                 "(default: WORLD_FILES and WORLD_FILE_1 ... beside the settings). New object "
                 "IDs start after the world's highest, new UIDs and vehicles keep clear of it")
      ->type_name("FILE")
      ->check(NotEmpty);

  // Both flags write the same field, and with neither of them it keeps its default, kNormal.
  CLI::Option* quiet = app.add_flag_callback(
      "-q,--quiet", [&options] { options.verbosity = Verbosity::kQuiet; },
      "Print nothing unless the run fails");
  CLI::Option* verbose = app.add_flag_callback(
      "-v,--verbose", [&options] { options.verbosity = Verbosity::kVerbose; },
      "Print every message the window would show, a line per vehicle included");
  // CLI11 records the exclusion on both options, so this one call covers either order. Giving both
  // is a parse error and ends with status 2.
  quiet->excludes(verbose);
  app.set_version_flag("--version", std::string(kProgramName) + " " + TAVRINE_VERSION);
}

}  // namespace

int ReportUsageError(std::ostream& err, std::string_view what) {
  // Returns the status so that a caller can print the error and hand back its exit code in a
  // single expression, as ParseCommandLine does.
  err << kProgramName << ": " << what << '\n' << kHelpHint << '\n';
  return kExitUsage;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
  CLI::App app(kDescription, std::string(kProgramName));
  app.footer(kFooter);
  app.get_formatter()->column_width(34);
  // These variables must be declared before AddOptions and stay in place until parsing is over,
  // because the registered options write into them by reference.
  CliOptions options;
  std::optional<int32_t> vehicleCount;
  std::optional<int32_t> startingObjectId;
  std::vector<std::string> zoneTexts;
  std::vector<std::string> worldFiles;
  AddOptions(app, options, vehicleCount, startingObjectId, zoneTexts, worldFiles);
  try {
    // Help and version requests are thrown before CLI11 looks for missing required options, so
    // --help works on its own.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp and CallForVersion derive from ParseError. Their handlers have to come first, or
    // a plain --help would be reported as a usage error with status 2.
    out << app.help();
    return {std::nullopt, kExitWritten};
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << '\n';
    return {std::nullopt, kExitWritten};
  } catch (const CLI::ParseError& error) {
    // Unknown options, missing required ones, failed checks and the errors thrown by AddReadOption
    // all end up here.
    return {std::nullopt, ReportUsageError(err, error.what())};
  }
  // Without any --zone, options.zones stays empty and the zones of the settings remain in force.
  // An engaged but empty list would replace them with nothing.
  if (!zoneTexts.empty()) {
    if (zoneTexts.size() > static_cast<std::size_t>(kMostZones)) {
      return {std::nullopt,
              ReportUsageError(err, "--zone: at most " + Text(kMostZones) + " zones, got " +
                                        Text(static_cast<int32_t>(zoneTexts.size())))};
    }
    options.zones.emplace();
    // The first zone that does not read ends the run, and its text is quoted in the error. Those
    // that read keep their command line order.
    for (const std::string& text : zoneTexts) {
      std::optional<ZoneSetting> zone = ReadZone(text);
      if (!zone) {
        return {std::nullopt,
                ReportUsageError(err,
                                 "--zone: expected NAME,#RRGGBB,land|water,shared|reserved,"
                                 "TYPE TYPE ... (TYPEs of four characters), got '" +
                                     text + "'")};
      }
      options.zones->push_back(std::move(*zone));
    }
  }
  // Set only when a file was named, for the same reason as the zones: TakePlacementOptions
  // replaces the whole list of the settings with whatever is set.
  if (!worldFiles.empty()) options.worldFiles = std::move(worldFiles);
  options.vehicleCount = *vehicleCount;
  options.startingObjectId = startingObjectId;
  return {options, kExitWritten};
}

}  // namespace tavrine
