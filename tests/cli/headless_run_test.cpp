/*
 * Runs the built tavrine-cli on sample inputs and judges it by its exit status, its two output
 * streams and the files it leaves. The fixture gives each test its own module_ folder with
 * settings and input files, and a work_ folder where the program runs. Tests change files in
 * module_, mostly the override file, then pass SampleInputs plus their own options to Cli.
 * Comparisons of rows between runs depend on the same seed and the same time. Tests that need a
 * picture skip or pass over those runs when the build has no renderer.
 */
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/map_picture.h"
#include "config/system_error.h"
#include "tests/cli/built_cli.h"
#include "tests/cli/headless_fixture.h"
#include "tests/support/checkout_paths.h"

namespace tavrine {

namespace {

// Takes the first list by value and appends to that copy, so calls can be nested and a shared list
// such as SampleInputs() plus common options stays unchanged. Order is kept: what is joined last
// comes last on the command line.
std::vector<std::string> Join(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// Every way a run can fail: the status it ends with, the lines it shows, and nothing left at the
// output path nor beside it.
TEST_F(HeadlessTest, FailuresEndWithTheirStatusAndLeaveNoFile) {
  struct Case {
    const char* name;
    // Runs after the sample files were put back, so it changes a full set and needs to undo
    // nothing.
    std::function<void(TempFolder& module)> prepare;
    std::vector<std::string> arguments;  // after the sample inputs and the output
    // In this table 2 goes with refused options or a missing output name, and 1 with settings,
    // inputs or an output path that fail during the run.
    int status;
    std::vector<std::string> lines;  // the first lines of standard error
    // False leaves out "--output out.sql", for a row that brings its own --output or needs none to
    // be given.
    bool namesOutput = true;
  };
  // Follows a more specific line when a setting was read but is out of range; a missing or empty
  // file gives the "locating or opening" line instead.
  const std::string settingsCannotRun = "Error reading configuration data: cannot run.";
  const Case cases[] = {
      {"no settings file",
       [](TempFolder& module) { module.WriteFile("Tavrine.defaults", ""); },
       {},
       1,
       {"Error locating or opening configuration data: cannot run."}},
      {"no override file",
       [](TempFolder& module) { std::filesystem::remove(module.PathOf("Tavrine.overrides")); },
       {},
       1,
       {"Error locating or opening configuration data: cannot run."}},
      {"map bounds crossed",
       [](TempFolder& module) { module.WriteFile("Tavrine.overrides", "[MAP_X_MIN] = 99999\n"); },
       {},
       1,
       {"Error reading configuration data: location range error.", settingsCannotRun}},
      {"slider scale crossed",
       [](TempFolder& module) {
         module.WriteFile("Tavrine.overrides", "[SCALE_VALUES_MAX] = -1\n");
       },
       {},
       1,
       {"Error reading configuration data: Damage/Fuel range slider defaults range.",
        settingsCannotRun}},
      {"distribution missing",
       [](TempFolder& module) { std::filesystem::remove(module.PathOf("dynamic_vehicles.sqf")); },
       {},
       1,
       {"Error reading dynamic vehicle type distribution file."}},
      {"spec file missing",
       [](TempFolder& module) { std::filesystem::remove(module.PathOf("VehicleSpecs.txt")); },
       {},
       1,
       {"Success reading 26 vehicle data lines in type distribution file.",
        "Error reading vehicle spec file."}},
      {"class not in the spec file",
       [](TempFolder& module) {
         // The distribution file itself reads well, with one vehicle line, so the success message
         // still appears and the failure comes after it.
         module.WriteFile("dynamic_vehicles.sqf", "list = [\n[\"Hovercraft_X\",2],\n];\n");
       },
       {},
       1,
       {"Success reading 1 vehicle data lines in type distribution file."}},
      {"output folder missing", [](TempFolder&) {}, {"--output", "missing/out.sql"}, 1, {}, false},
      {"map beyond the bounds",
       [](TempFolder&) {},
       {"--map", "0,20000,0,100"},
       2,
       {"tavrine-cli: --map: X maximum 20000.0000 is outside the map bounds 0.0000 to 15360.0000",
        "Run with --help for more information."}},
      {"digits beyond the limits",
       [](TempFolder&) {},
       {"--uid-digits", "19"},
       2,
       {"tavrine-cli: --uid-digits: 19 is outside 4 to 18 (MIN_OUID_CHARS to MAX_OUID_CHARS)",
        "Run with --help for more information."}},
      {"no output name in the settings",
       [](TempFolder& module) {
         // The value (blank) counts as empty, so with no --output either there is no name to write
         // to. The row therefore sets namesOutput to false.
         module.WriteFile("Tavrine.overrides", "[DEFAULT_OUTPUT_FILENAME] = (blank)\n");
       },
       {},
       2,
       {"tavrine-cli: " +
        std::string("the settings name no output file (DEFAULT_OUTPUT_FILENAME is empty): name "
                    "one with --output")},
       false},
      {"rows per statement refused by the settings",
       [](TempFolder& module) {
         module.WriteFile("Tavrine.overrides", "[SQL_ROWS_PER_STATEMENT] = 0\n");
       },
       {},
       1,
       {"Error reading configuration data: SQL_ROWS_PER_STATEMENT range error.",
        settingsCannotRun}},
      {"bad rows per statement",
       [](TempFolder&) {},
       {"--rows-per-statement", "0"},
       2,
       {"tavrine-cli: --rows-per-statement: expected a whole number of at least 1, got '0'",
        "Run with --help for more information."}},
      {"bad start ID",
       [](TempFolder&) {},
       {"--start-id", "many"},
       2,
       {"tavrine-cli: --start-id: expected a whole number from 1 to 2147483647, got 'many'",
        "Run with --help for more information."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // module_ lives through the whole loop, so files that the previous row removed or overwrote
    // must be put back before the next one changes them.
    CopySampleFiles();
    c.prepare(module_);
    const std::vector<std::string> output = c.namesOutput
                                                ? std::vector<std::string>{"--output", "out.sql"}
                                                : std::vector<std::string>{};
    // The row's own arguments go last, after the sample inputs, the count and the output.
    const std::vector<std::string> arguments =
        Join(Join(Join(SampleInputs(), {"--count", "5"}), output), c.arguments);
    // Counted after prepare, which may have removed a file, so that the check below sees only what
    // the run itself adds or removes.
    const std::size_t moduleFiles = module_.FileCount();
    const ProgramRun run = Cli(arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    const std::vector<std::string> lines = LinesOf(run.err);
    // Must stop the test when there are too few lines, because the next statement builds a range
    // of c.lines.size() elements from the start of lines.
    ASSERT_GE(lines.size(), c.lines.size()) << run.err;
    // Only the first lines are compared; a run may print more after them.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.lines.size()), c.lines);
    // Matters for the row that lists no lines, the missing output folder: it must still say
    // something.
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(work_.FileCount(), 0u) << "something was left in the working folder";
    EXPECT_EQ(module_.FileCount(), moduleFiles) << "something was left beside the settings";
  }
}

TEST_F(HeadlessTest, AnEarlierFileStaysWhenTheRunFails) {
  work_.WriteFile("out.sql", "earlier\n");
  // Two digits are below the lower limit of 4, so the options are refused with status 2 and the
  // file already at the output path must keep its content.
  const ProgramRun run =
      Cli(Join(SampleInputs(), {"--count", "5", "--output", "out.sql", "--uid-digits", "2"}));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(work_.ReadFile("out.sql"), "earlier\n");
}

// The system's reason ends the line, on every system: here for a folder that does not exist.
// Nothing is left in the working folder. (A full disk and a read-only one: full_disk.sh.)
TEST_F(HeadlessTest, AFailedWriteNamesTheSystemsReason) {
#ifdef _WIN32
  // Windows words its errors in the system's language, so the expected text is asked of the system
  // and not written out here.
  const std::string reason = SystemErrorText(ERROR_PATH_NOT_FOUND);
#else
  const std::string reason = "No such file or directory";
#endif
  const ProgramRun run = Cli(Join(SampleInputs(), {"--count", "5", "--output", "missing/out.sql"}));
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = LinesOf(run.err);
  // back() on an empty vector is undefined, so the test must end here if nothing was printed.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(),
            "Error writing SQL file missing/out.sql -- nothing was written: " + reason + ".");
  EXPECT_EQ(work_.FileCount(), 0u);
}

// The summary names the seed, and the seed with the time repeats the run byte for byte.
TEST_F(HeadlessTest, TheReportedSeedRepeatsTheRun) {
  // No --seed is given, so the program picks one and the summary is the only place to learn it.
  const ProgramRun first =
      Cli(Join(SampleInputs(), {"--count", "20", "--time", kTime, "--output", "first.sql"}));
  ASSERT_EQ(first.status, 0) << first.err;
  std::smatch match;
  // The summary must close the output, and group 1 catches the seed with an optional minus sign.
  // The match holds iterators into first.err, so that string must stay alive and unchanged until
  // match[1] has been read.
  ASSERT_TRUE(std::regex_search(first.err, match,
                                std::regex("Wrote 20 vehicles to first.sql; seed (-?[0-9]+), time "
                                           "\"2026-12-15 10:30:00\"\\.\n$")))
      << first.err;
  const ProgramRun second = Cli(Join(SampleInputs(), {"--count", "20", "--time", kTime, "--seed",
                                                      match[1].str(), "--output", "second.sql"}));
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(work_.ReadFile("first.sql"), work_.ReadFile("second.sql"));
  // The pinned time must also reach the rows as a quoted SQL value, not just the summary line.
  EXPECT_NE(work_.ReadFile("first.sql").find("'2026-12-15 10:30:00'"), std::string::npos);
}

// The statements of the sample settings hold 1000 rows each; --rows-per-statement sets another
// size for one run, the same rows either way.
TEST_F(HeadlessTest, RowsPerStatementComeFromTheSettingsOrTheOption) {
  struct Case {
    std::vector<std::string> option;
    int rowsPerStatement;
  };
  // With 2500 rows, 1000 gives statements of 1000, 1000 and 500 rows; 7 gives 357 full statements,
  // 2499 rows, and one of a single row; 2500 gives exactly one full statement.
  const Case cases[] = {
      {{}, 1000}, {{"--rows-per-statement", "7"}, 7}, {{"--rows-per-statement", "2500"}, 2500}};
  // Seed and time are fixed so that the three runs write the same rows and differ only in how
  // these are grouped.
  const std::vector<std::string> same = {"--count", "2500", "--seed", "77", "--time", kTime};
  const std::string insert = "INSERT INTO world_objects (";
  std::vector<std::string> rowsOfFirst;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rowsPerStatement);
    const ProgramRun run =
        Cli(Join(Join(SampleInputs(), same), Join({"--output", "rows.sql"}, c.option)));
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = LinesOf(work_.ReadFile("rows.sql"));
    // BEGIN, COMMIT and at least one line between them; front(), back() and the loop below count
    // on lines being there.
    ASSERT_GE(lines.size(), 3u);
    for (std::string& line : lines) {
      // The file ends its lines with CRLF and the split leaves the CR in place. It is checked and
      // removed here, so that back() below sees the comma or semicolon.
      ASSERT_TRUE(line.ends_with('\r')) << line;
      line.pop_back();
    }
    EXPECT_EQ(lines.front(), "BEGIN;");
    EXPECT_EQ(lines.back(), "COMMIT;");
    // Each statement: its INSERT line, then its rows, the last ending in ";".
    std::vector<std::string> rows;
    int rowsInStatement = 0;
    // Starts at 1 and stops before the last line, which leaves out BEGIN and COMMIT.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line.starts_with(insert)) {
        // A new INSERT may come only when the statement before it is full; the first one has no
        // rows before it, so 0 is expected. A short last statement is followed by COMMIT and never
        // gets here.
        EXPECT_EQ(rowsInStatement, rows.empty() ? 0 : c.rowsPerStatement) << i;
        rowsInStatement = 0;
        continue;
      }
      ++rowsInStatement;
      // A row ends its statement when it fills it or when it is row 2500. With 7 per statement,
      // row 2500 is the first and only row of statement 358 and still needs the semicolon.
      const bool lastOfStatement = rowsInStatement == c.rowsPerStatement || rows.size() + 1 == 2500;
      EXPECT_EQ(line.back(), lastOfStatement ? ';' : ',') << i;
      // The last character is cut because the same row may end in a comma at one size and in a
      // semicolon at another.
      rows.push_back(line.substr(0, line.size() - 1));
    }
    EXPECT_EQ(rows.size(), 2500u);
    // The first turn stores its rows and is compared with itself; the later turns are compared
    // with those.
    if (rowsOfFirst.empty()) rowsOfFirst = rows;
    // A plain true or false check, so a mismatch does not print 2500 rows twice.
    EXPECT_TRUE(rows == rowsOfFirst);
  }
}

// Standard output carries the rows and nothing else; the messages stay on standard error.
TEST_F(HeadlessTest, StandardOutputGetsTheFileAndNothingElse) {
  const std::vector<std::string> same = {"--count", "300", "--seed", "77", "--time", kTime};
  const ProgramRun toFile = Cli(Join(Join(SampleInputs(), same), {"--output", "rows.sql"}));
  // "-" as the output name stands for standard output.
  const ProgramRun toOutput = Cli(Join(Join(SampleInputs(), same), {"--output", "-"}));
  ASSERT_EQ(toFile.status, 0) << toFile.err;
  ASSERT_EQ(toOutput.status, 0) << toOutput.err;
  // The bytes must be equal, line ends included; a message that strayed into standard output would
  // show up here.
  EXPECT_TRUE(toOutput.out == work_.ReadFile("rows.sql"));
  EXPECT_NE(toOutput.err.find("Wrote 300 vehicles to standard output; seed 77"), std::string::npos)
      << toOutput.err;
  // Only rows.sql from the first run: writing to standard output must not leave a file, not even
  // one named "-".
  EXPECT_EQ(work_.FileCount(), 1u);
}

// --picture draws the map of the rows just written, PNG or SVG by its name, and says so; the
// rows are the same as without it.
TEST_F(HeadlessTest, PictureDrawsTheMapOfTheRowsAsPngOrSvg) {
  if (!MapPictureAvailable()) GTEST_SKIP() << "this build has no picture renderer";
  const std::vector<std::string> same = {"--count", "300", "--seed", "77", "--time", kTime};
  const ProgramRun plain = Cli(Join(Join(SampleInputs(), same), {"--output", "plain.sql"}));
  ASSERT_EQ(plain.status, 0) << plain.err;
  for (const char* name : {"map.png", "map.svg"}) {
    SCOPED_TRACE(name);
    // Both turns write rows.sql again, so the comparison below always looks at the run that drew
    // this picture.
    const ProgramRun drawn =
        Cli(Join(Join(SampleInputs(), same), {"--output", "rows.sql", "--picture", name}));
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_NE(drawn.err.find("Drew the map to " + std::string(name) + ".\n"), std::string::npos)
        << drawn.err;
    EXPECT_EQ(work_.ReadFile("rows.sql"), work_.ReadFile("plain.sql"));
  }
  const std::string png = work_.ReadFile("map.png");
  // The eight bytes that open a PNG file.
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // In a PNG the width and height follow the 8-byte signature and the 8 bytes of length and type
  // of the first chunk, each as four bytes with the highest first: 0x04b0 is 1200 and 0x0384 is
  // 900. The length 8 has to be passed, since the text begins with a zero byte and would otherwise
  // be empty.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x04\xb0\0\0\x03\x84", 8));  // 1200 x 900
  const std::string svg = work_.ReadFile("map.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // With the rows on standard output the picture still goes to its own file.
  const ProgramRun toOutput =
      Cli(Join(Join(SampleInputs(), same), {"--output", "-", "--picture", "out.png"}));
  EXPECT_EQ(toOutput.status, 0) << toOutput.err;
  EXPECT_TRUE(work_.Exists("out.png"));
}

// A picture that cannot be written fails the run after the rows were written.
TEST_F(HeadlessTest, PictureThatCannotBeWrittenFailsTheRun) {
  if (!MapPictureAvailable()) GTEST_SKIP() << "this build has no picture renderer";
  // The rows and the picture have separate paths, so only the second write fails: status 1, but
  // rows.sql stays.
  const ProgramRun run = Cli(Join(SampleInputs(), {"--count", "5", "--output", "rows.sql",
                                                   "--picture", "no-such-folder/map.png"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Cannot write the picture file no-such-folder/map.png"), std::string::npos)
      << run.err;
  EXPECT_TRUE(work_.Exists("rows.sql"));
  // The program must not create a missing folder for the picture.
  EXPECT_FALSE(work_.Exists("no-such-folder"));
}

// A build without the renderer (Windows) refuses --picture before it reads or writes anything.
TEST_F(HeadlessTest, PictureWithoutRendererIsAUsageError) {
  // The reverse of the skip in the other picture tests, so a given build runs either this one or
  // those.
  if (MapPictureAvailable()) GTEST_SKIP() << "this build draws pictures";
  const ProgramRun run =
      Cli(Join(SampleInputs(), {"--count", "5", "--output", "rows.sql", "--picture", "map.png"}));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(CliMessage::kNoPictureRenderer), std::string::npos) << run.err;
  // The rows would have been writable, so an empty folder shows that the refusal came first.
  EXPECT_EQ(work_.FileCount(), 0u);
}

TEST_F(HeadlessTest, VerbosityChoosesTheLines) {
  // No seed is given, so the three runs may draw different vehicles; the checks below compare line
  // counts and fixed texts, not the vehicles.
  const std::vector<std::string> run = Join(SampleInputs(), {"--count", "3", "--output", "v.sql"});
  const ProgramRun normal = Cli(run);
  const ProgramRun verbose = Cli(Join(run, {"--verbose"}));
  const ProgramRun quiet = Cli(Join(run, {"--quiet"}));
  for (const ProgramRun* r : {&normal, &verbose, &quiet}) ASSERT_EQ(r->status, 0) << r->err;

  const std::vector<std::string> normalLines = LinesOf(normal.err);
  EXPECT_EQ(normalLines.front(),
            "Success reading 26 vehicle data lines in type distribution file.");
  // Last but one, because the summary with the seed is the last line.
  EXPECT_EQ(normalLines.at(normalLines.size() - 2), "Spawned 3 vehicles.");
  EXPECT_EQ(normal.err.find("    Spawning "), std::string::npos);
  // Verbose adds one "Spawning" line per vehicle, so --count 3 gives three more lines than the
  // normal run.
  EXPECT_EQ(LinesOf(verbose.err).size(), normalLines.size() + 3);
  EXPECT_NE(verbose.err.find("\n    Spawning "), std::string::npos);
  // A quiet run that succeeds prints nothing at all, not even the summary.
  EXPECT_EQ(quiet.err, "");
  // Not a terminal: no bar, however the lines run.
  EXPECT_EQ(verbose.err.find('\r'), std::string::npos);
}

// The window rewrites its override file when it ends; a headless run leaves it as it stands.
TEST_F(HeadlessTest, TheOverrideFileIsNeverRewritten) {
  // A note, CRLF line ends and an extra key are things that a rewrite from parsed values could
  // lose, so comparing the whole text reveals one.
  const std::string overrides =
      "// the operator's own notes\r\n[DEFAULT_OUTPUT_FILENAME] = nightly\r\n[NEW_KEY] = 1\r\n";
  module_.WriteFile("Tavrine.overrides", overrides);
  const ProgramRun run = Cli(Join(SampleInputs(), {"--count", "2", "--output", "o.sql"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(module_.ReadFile("Tavrine.overrides"), overrides);
}

// Without --settings and --output the settings are read beside the executable, and the file goes
// where the window writes it: beside the executable, named by the settings.
TEST_F(HeadlessTest, DefaultsAreBesideTheExecutable) {
  // The file name is taken from the built program, so a suffix such as .exe is kept.
  const std::string program = std::filesystem::path(BuiltCli()).filename().string();
  // The copy puts the program into the folder that already holds the sample settings, which makes
  // that folder the one beside the executable.
  std::filesystem::copy_file(BuiltCli(), module_.PathOf(program));
  const ProgramRun run =
      RunProgram({module_.PathOf(program), "--distribution", module_.PathOf("dynamic_vehicles.sqf"),
                  "--count", "4", "--seed", "5", "--time", kTime},
                 work_.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(module_.Exists("tavrine_spawn.sql"));
  EXPECT_NE(run.err.find("Wrote 4 vehicles to " + module_.PathOf("tavrine_spawn.sql")),
            std::string::npos)
      << run.err;
  // The working folder is a different one, so an empty work_ shows that the default path does not
  // depend on where the program was started.
  EXPECT_EQ(work_.FileCount(), 0u);
}

}  // namespace

namespace {

// The sample mask and image beside the settings, named by them: the run places by the mask
// (the message list says what it gives) and draws the image beneath the picture; the same
// options on the command line give the same rows.
TEST_F(HeadlessTest, MaskAndImageOfTheSettingsOrOfTheCommandLine) {
  if (!MapPictureAvailable()) GTEST_SKIP() << "this build has no picture renderer";
  // Both folders need the files: names in the settings are looked up beside the settings, in
  // module_, while names on the command line are looked up from the working folder, work_.
  for (const char* name : {"map_mask.png", "map_image.png"}) {
    module_.WriteFile(name, ReadFileBytes(CheckoutPath("data/") + name));
    work_.WriteFile(name, ReadFileBytes(CheckoutPath("data/") + name));
  }
  const std::vector<std::string> same = {"--count", "400", "--seed", "77", "--time", kTime};
  const ProgramRun plain = Cli(Join(Join(SampleInputs(), same), {"--output", "plain.sql"}));
  ASSERT_EQ(plain.status, 0) << plain.err;
  module_.WriteFile("Tavrine.overrides",
                    "[MAP_MASK_FILE] = map_mask.png\n[MIN_VEHICLE_SPACING] = 5\n"
                    "[MAP_IMAGE_FILE] = map_image.png\n");
  const ProgramRun settings =
      Cli(Join(Join(SampleInputs(), same), {"--output", "settings.sql", "--picture", "s.png"}));
  ASSERT_EQ(settings.status, 0) << settings.err;
  // The full path in the message shows that the bare name from the settings was resolved beside
  // them.
  EXPECT_NE(settings.err.find("Ground mask " + module_.PathOf("map_mask.png") + ": land "),
            std::string::npos)
      << settings.err;
  EXPECT_NE(settings.err.find("of the map range; minimum spacing 5.\n"), std::string::npos);
  // The seed and time are those of the plain run, so different rows can only come from the mask
  // and the spacing.
  EXPECT_TRUE(work_.ReadFile("settings.sql") != work_.ReadFile("plain.sql"));

  // Clears the mask, spacing and image, so the next run gets them from its options alone. The file
  // is emptied to a comment and not removed, because a missing override file ends the run with
  // status 1.
  module_.WriteFile("Tavrine.overrides", "// none\n");
  const ProgramRun options =
      Cli(Join(Join(SampleInputs(), same),
               {"--output", "options.sql", "--mask", "map_mask.png", "--min-spacing", "5",
                "--map-image", "map_image.png", "--picture", "o.png"}));
  ASSERT_EQ(options.status, 0) << options.err;
  // Same seed, mask and spacing, so where these were named must make no difference to the rows.
  EXPECT_TRUE(work_.ReadFile("options.sql") == work_.ReadFile("settings.sql"));
  EXPECT_TRUE(work_.Exists("o.png"));
}

// A mask or map image that cannot be read, or placement settings that do not read, end the run
// with status 1 and no file.
TEST_F(HeadlessTest, PlacementInputThatCannotBeReadFailsTheRun) {
  // Written to work_, where the command-line names in the table are looked up; it has a .png name
  // but no PNG content.
  work_.WriteFile("text.png", "not a picture\n");
  struct Case {
    const char* name;
    std::string overrides;
    std::vector<std::string> arguments;
    // Looked for together with a line end, so it must be the end of a line on standard error,
    // while other lines may stand before or after it.
    std::string line;
  };
  const Case cases[] = {
      {"mask missing",
       "",
       {"--mask", "absent.png"},
       "Cannot read ground mask absent.png: no such file or it cannot be opened."},
      {"mask not a PNG",
       "",
       {"--mask", "text.png"},
       "Cannot read ground mask text.png: not a PNG file."},
      {"mask of the settings missing",
       "[MAP_MASK_FILE] = absent.png\n",
       {},
       "Cannot read ground mask " + module_.PathOf("absent.png") +
           ": no such file or it cannot be opened."},
      {"map image not a PNG",
       "",
       {"--map-image", "text.png", "--picture", "map.png"},
       "Cannot read map image text.png: not a PNG file."},
      {"spacing setting",
       "[MIN_VEHICLE_SPACING] = wide\n",
       {},
       "Error reading configuration data: MIN_VEHICLE_SPACING is not a number of 0 or more."},
      {"water types setting",
       "[WATER_TYPES] = BOAT;RAFT\n",
       {},
       "Error reading configuration data: WATER_TYPES is not a list of four-character TYPE "
       "names."},
      {"zone without a mask",
       "",
       {"--zone", "airfield, #C0C0C0, land, reserved, HELI"},
       "Zone airfield needs a ground mask: zones are painted on it, and MAP_MASK_FILE names none."},
      {"type limit of no TYPE",
       "",
       {"--type-limits", "HELX=1"},
       "TYPE_LIMITS names HELX, which is no TYPE of the vehicle spec file."},
      {"spots file missing",
       "",
       {"--spots", "absent.txt"},
       "Cannot read spawn spots file absent.txt: no such file or it cannot be opened."},
      {"spot that is no number",
       "",
       {"--spots", "pads.txt"},
       "Cannot read spawn spots file pads.txt line 2: \"east\" is not a number."},
      {"count above the limits",
       "[DISTRIBUTION_COUNTS] = LIMITS\n",
       {"--type-limits", "CARS=0,BIKE=0,TRCK=0,OFFR=0,BUSS=0,MOTO=0,QUAD=0,HELI=0,PLNE=0,BOAT=1"},
       "Too many vehicles for the limits: 5 vehicles, and the limits allow at most 1."},
      {"zones setting",
       "[MAP_ZONES] = 1\n[MAP_ZONE_1] = airfield\n",
       {},
       "Error reading configuration data: MAP_ZONE_1 is not a zone: <name> , <#RRGGBB> , "
       "<land|water> , <shared|reserved> , <TYPE> <TYPE> ..."},
  };
  work_.WriteFile("pads.txt", "// helipads\neast, 10, , HELI\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool drawsPicture =
        std::find(c.arguments.begin(), c.arguments.end(), "--picture") != c.arguments.end();
    if (drawsPicture && !MapPictureAvailable()) continue;  // no renderer: a usage error instead
    // The override file is replaced as a whole in each turn, so no setting carries over from the
    // row before; the other sample files are not touched by this table.
    module_.WriteFile("Tavrine.overrides", c.overrides.empty() ? "// none\n" : c.overrides);
    // The count of 5 matters to the row on limits: nine types at 0 and BOAT at 1 allow one vehicle
    // in all, so 5 are too many.
    const ProgramRun run =
        Cli(Join(Join(SampleInputs(), {"--count", "5", "--output", "rows.sql"}), c.arguments));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.line + "\n"), std::string::npos) << run.err;
    EXPECT_FALSE(work_.Exists("rows.sql"));
    EXPECT_FALSE(work_.Exists("map.png"));
  }
}

// The zones, limits and spots of the settings (the spots file beside them) or of the command
// line give the same rows; the limits hold in them.
TEST_F(HeadlessTest, ZonesLimitsAndSpotsOfTheSettingsOrOfTheCommandLine) {
  for (const char* name : {"map_mask.png"}) {
    module_.WriteFile(name, ReadFileBytes(CheckoutPath("data/") + name));
    work_.WriteFile(name, ReadFileBytes(CheckoutPath("data/") + name));
  }
  // The second spot leaves its third field blank and is still valid, as the "2 of 2" in the
  // expected message shows.
  const std::string spots = "// pads\n7000, 9000, 90, HELI\n7100, 9000, , HELI\n";
  module_.WriteFile("pads.txt", spots);
  work_.WriteFile("pads.txt", spots);
  const std::vector<std::string> same = {"--count", "300", "--seed", "77", "--time", kTime};
  // The command-line run below has no counterpart to the WEIGHTS line and must still give the same
  // rows, so WEIGHTS has to match what applies without it.
  module_.WriteFile("Tavrine.overrides",
                    "[MAP_MASK_FILE] = map_mask.png\n[TYPE_LIMITS] = PLNE=1, BOAT=3\n"
                    "[SPAWN_SPOTS_FILE] = pads.txt\n[DISTRIBUTION_COUNTS] = WEIGHTS\n");
  const ProgramRun settings = Cli(Join(Join(SampleInputs(), same), {"--output", "settings.sql"}));
  ASSERT_EQ(settings.status, 0) << settings.err;
  EXPECT_NE(settings.err.find("Limits: PLNE at most 1, BOAT at most 3; the distribution's counts "
                              "are weights.\n"),
            std::string::npos)
      << settings.err;
  EXPECT_NE(settings.err.find("Spawn spots " + module_.PathOf("pads.txt") +
                              ": 2 of 2 in the map range; HELI 2.\n"),
            std::string::npos)
      << settings.err;
  const std::string rows = work_.ReadFile("settings.sql");
  std::size_t boats = 0;
  // The opening quote ties the match to the start of a quoted class name, and each search begins
  // one past the last hit so that the loop moves on and ends at npos.
  for (std::size_t at = rows.find("'Boat_"); at != std::string::npos;
       at = rows.find("'Boat_", at + 1)) {
    ++boats;
  }
  // Raft classes count against the BOAT limit too, so both names go into one sum.
  for (std::size_t at = rows.find("'Raft_"); at != std::string::npos;
       at = rows.find("'Raft_", at + 1)) {
    ++boats;
  }
  // The limit is reached exactly: fewer than 3 would mean boats were held back too early, more
  // that the limit did not hold.
  EXPECT_EQ(boats, 3u);  // 300 rows would draw about 16 at 4 in 74

  // From here on the mask, limits and spots come only from the options, with the files found in
  // work_.
  module_.WriteFile("Tavrine.overrides", "// none\n");
  const ProgramRun options = Cli(
      Join(Join(SampleInputs(), same), {"--output", "options.sql", "--mask", "map_mask.png",
                                        "--type-limits", "PLNE=1,BOAT=3", "--spots", "pads.txt"}));
  ASSERT_EQ(options.status, 0) << options.err;
  EXPECT_TRUE(work_.ReadFile("options.sql") == rows);
}

}  // namespace

}  // namespace tavrine
