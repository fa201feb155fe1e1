/*
 * Checks how ConfigStore reads a defaults file, lays the override file that it names over it, and
 * writes the changed entries back. Both files live in a temporary folder and have to be in place
 * before the store is constructed, since construction reads them. Destruction may rewrite the
 * override file, so tests that look at the file afterwards keep the store in an inner block.
 * Tables cover the parsing of single lines and the override lines that are refused, and other
 * tests cover unusable files, failed writes and an override name that leads back to the defaults.
 */
#include "config/config_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "config/line_reader.h"
#include "tests/config/file_size_limit.h"
#include "tests/support/skip_on_windows.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own folder. Stores
// are local to the test bodies and are therefore destroyed, write-back included, before folder_
// is.
class ConfigStoreTest : public ::testing::Test {
 protected:
  // A defaults file naming "Tavrine.overrides" beside it, followed by `lines`.
  std::string WriteDefaults(const std::string& lines) {
    // This line becomes entry 0, so the first entry defined by `lines` is Entries()[1], an index
    // that several tests rely on.
    return folder_.WriteFile("Tavrine.defaults",
                             "[PROGRAM_CONFIG_FILE_NAME] = Tavrine.overrides\r\n" + lines);
  }
  std::string WriteOverrides(const std::string& lines) {
    return folder_.WriteFile("Tavrine.overrides", lines);
  }

  TempFolder folder_;
};

// Keeps the order of the entries, so a comparison with the result checks order as well as content.
// The overridden flag is left out.
std::vector<std::pair<std::string, std::string>> KeysAndValues(const ConfigStore& store) {
  std::vector<std::pair<std::string, std::string>> result;
  for (const ConfigEntry& entry : store.Entries()) {
    result.emplace_back(entry.key, entry.value);
  }
  return result;
}

TEST_F(ConfigStoreTest, DefaultsExampleYieldsFirstEntriesUpToEnd) {
  const std::string defaults =
      folder_.WriteFile("Tavrine.defaults",
                        "// settings of the sample map\r\n"
                        "[MAP_X_MIN] = 0\r\n"
                        "[DEFAULT_VEHICLE_FUEL] = RANDOM\r\n"
                        "[DEFAULT_OUTPUT_FILENAME] = (blank)\r\n"
                        "[PROGRAM_CONFIG_FILE_NAME] = Tavrine.overrides\r\n"
                        "[MAP_X_MIN] = 250\r\n"
                        "\r\n"
                        "[END]\r\n"
                        "[AFTER_END] = 1\r\n");
  // An override file with nothing but the end line still counts as loaded, and it marks no entry
  // as overridden.
  WriteOverrides("[END]\r\n");
  ConfigStore store(defaults);
  EXPECT_TRUE(store.DefaultsLoaded());
  EXPECT_TRUE(store.OverridesLoaded());
  EXPECT_EQ(store.DefaultsPath(), defaults);
  EXPECT_EQ(store.OverridePath(), folder_.PathOf("Tavrine.overrides"));
  // Among the defaults the first line for a key wins, so MAP_X_MIN stays 0 despite the later 250.
  // "(blank)" is read as an empty value.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"MAP_X_MIN", "0"},
      {"DEFAULT_VEHICLE_FUEL", "RANDOM"},
      {"DEFAULT_OUTPUT_FILENAME", ""},
      {"PROGRAM_CONFIG_FILE_NAME", "Tavrine.overrides"}};
  EXPECT_EQ(KeysAndValues(store), expected);
  for (const ConfigEntry& entry : store.Entries()) {
    EXPECT_FALSE(entry.overridden) << entry.key;
  }
  EXPECT_EQ(store.GetInt("MAP_X_MIN", -1), 0);
  EXPECT_FALSE(store.HasKey("AFTER_END"));
}

struct LineCase {
  const char* line;
  // The key to look up. For a line that defines no entry it is the key that must be absent.
  const char* key;
  std::optional<std::string> value;  // nullopt: the line defines no entry
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << "line \"" << c.line << "\"";
}

class SettingsLineTest : public ConfigStoreTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SettingsLineTest, LineGivesKeyAndValue) {
  const LineCase& c = GetParam();
  // The added line shows that reading went on: had " [END]" been taken for the end line, LAST
  // would be missing and the entry count too low. It also keeps the tested line from being the
  // last one.
  ConfigStore store(WriteDefaults(std::string(c.line) + "\r\n[LAST] = x\r\n"));
  ASSERT_TRUE(store.DefaultsLoaded());
  // GetText gives "" both for an absent key and for an empty value, so HasKey has to tell the two
  // apart.
  EXPECT_EQ(store.HasKey(c.key), c.value.has_value());
  EXPECT_EQ(store.GetText(c.key), c.value.value_or(""));
  // Only PROGRAM_CONFIG_FILE_NAME, LAST and the line's own entry.
  EXPECT_EQ(store.Entries().size(), c.value ? 3u : 2u);
}

// The key lies between the first "[" and the first "]", blanks included, and must not be empty.
// The value is what follows the first "=" of the line, less leading spaces; a tab or a trailing
// blank stays. So "[K=1] x" gives the key "K=1" and the value "1] x". Without "=" the value is the
// whole line less its leading spaces: "   [K] x" gives "[K] x". "[END]" and "//" have their
// special meaning only at the very start of a line, and "(blank)" only as the entire value.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsLineTest,
    ::testing::Values(LineCase{" [END]", "END", "[END]"}, LineCase{"[END] ", "END", "[END] "},
                      LineCase{"[MAP_X_MIN]=5", "MAP_X_MIN", "5"},
                      LineCase{"[MAP_X_MIN] =\t7", "MAP_X_MIN", "\t7"},
                      LineCase{"[K] =  (blank)", "K", ""},
                      LineCase{"[K] = (blank) ", "K", "(blank) "},
                      LineCase{"[K] = a=b[c]//d ", "K", "a=b[c]//d "},
                      LineCase{"[ MAP_X_MIN] = 3", " MAP_X_MIN", "3"}, LineCase{"[K]", "K", "[K]"},
                      LineCase{"   [K] x", "K", "[K] x"}, LineCase{"[K=1] x", "K=1", "1] x"},
                      LineCase{"[A[B] = 1", "A[B", "1"}, LineCase{"[K] =", "K", ""},
                      LineCase{"[K] =   ", "K", ""}, LineCase{"]x[K] = 1", "K", std::nullopt},
                      LineCase{"[] = 1", "", std::nullopt}, LineCase{"K = 1", "K", std::nullopt},
                      LineCase{"[K = 1", "K", std::nullopt}, LineCase{" // [K] = 1", "K", "1"},
                      LineCase{" // [K] x", "K", "// [K] x"},
                      LineCase{"//[K] = 1", "K", std::nullopt}));

// Blanks inside the brackets belong to the key, so these three lines make three entries, and none
// of them answers to the plain MAP_X_MIN.
TEST_F(ConfigStoreTest, KeysCompareWholeAndCaseSensitive) {
  ConfigStore store(
      WriteDefaults("[ MAP_X_MIN] = 3\r\n[map_x_min] = 4\r\n[MAP_X_MIN ] = 5\r\n[END]\r\n"));
  EXPECT_FALSE(store.HasKey("MAP_X_MIN"));
  EXPECT_EQ(store.GetText("MAP_X_MIN"), "");
  EXPECT_EQ(store.GetInt("MAP_X_MIN", -1), -1);
  EXPECT_EQ(store.GetText(" MAP_X_MIN"), "3");
  EXPECT_EQ(store.GetText("map_x_min"), "4");
  EXPECT_EQ(store.GetText("MAP_X_MIN "), "5");
}

TEST_F(ConfigStoreTest, ValuesReadAsNumbers) {
  // Numbers are read from the start of the value as far as they go: "12abc" gives 12 and "3.9" as
  // an integer gives 3. "abc" gives 0 and not the fallback, because the key exists. 99999999999 is
  // held at the largest int32_t, a "d" may introduce the exponent, and the tab that GetText would
  // keep is skipped here.
  ConfigStore store(WriteDefaults(
      "[A] = 12abc\r\n[B] = abc\r\n[C] = -7\r\n[D] = +7\r\n[E] = 3.9\r\n[F] = 99999999999\r\n"
      "[G] = 1.5e2\r\n[H] = 1.5d2\r\n[I] = .5\r\n[TAB] =\t42\r\n[END]\r\n"));
  const std::pair<const char*, int32_t> ints[] = {
      {"A", 12}, {"B", 0}, {"C", -7}, {"D", 7}, {"E", 3}, {"F", 2147483647}, {"TAB", 42}};
  // The fallback -99 equals none of the expected values, so a key that was not found cannot pass
  // unnoticed.
  for (const auto& [key, value] : ints) {
    EXPECT_EQ(store.GetInt(key, -99), value) << key;
  }
  const std::pair<const char*, float> reals[] = {
      {"G", 150.0f}, {"H", 150.0f}, {"I", 0.5f}, {"E", 3.9f}, {"TAB", 42.0f}};
  // EXPECT_EQ compares floats exactly, so the text "3.9" has to convert to the very float that the
  // literal 3.9f denotes.
  for (const auto& [key, value] : reals) {
    EXPECT_EQ(store.GetReal(key, -99.0f), value) << key;
  }
  EXPECT_EQ(store.GetInt("MISSING", -99), -99);
  EXPECT_EQ(store.GetReal("MISSING", 2.5f), 2.5f);
  EXPECT_EQ(store.GetText("MISSING"), "");
  // The index counts from 0 and includes the file name entry: PROGRAM_CONFIG_FILE_NAME, A, B, C.
  EXPECT_EQ(store.FindKey("C"), std::optional<std::size_t>(3));
}

TEST_F(ConfigStoreTest, LastLineWithoutLineEndIsNotProcessed) {
  // [B] lacks its line end and is dropped, so text written for other tests has to end its last
  // entry with one.
  ConfigStore store(WriteDefaults("[A] = 1\r\n[B] = 2"));
  EXPECT_TRUE(store.HasKey("A"));
  EXPECT_FALSE(store.HasKey("B"));
}

TEST_F(ConfigStoreTest, DefaultsStartingWithEndLoadWithoutOverrides) {
  ConfigStore store(folder_.WriteFile(
      "Tavrine.defaults", "[END]\r\n[PROGRAM_CONFIG_FILE_NAME] = Tavrine.overrides\r\n"));
  WriteOverrides("[X] = 1\r\n[END]\r\n");
  // Loaded means that the file could be read, not that it gave entries; a wholly empty file, by
  // contrast, does not count as loaded.
  EXPECT_TRUE(store.DefaultsLoaded());
  EXPECT_FALSE(store.OverridesLoaded());
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(store.OverridePath(), "");
}

TEST_F(ConfigStoreTest, UnusableDefaultsLoadNothing) {
  // The long line is one character over the 4095 that the reader takes. As the first line it
  // spoils the whole file, so the [A] after it is not read either.
  const std::pair<const char*, std::string> files[] = {
      {"empty", ""}, {"long first line", std::string(4096, 'x') + "\r\n[A] = 1\r\n"}};
  WriteOverrides("[A] = 2\r\n[END]\r\n");
  for (const auto& [what, content] : files) {
    ConfigStore store(folder_.WriteFile("Tavrine.defaults", content));
    EXPECT_FALSE(store.DefaultsLoaded()) << what;
    EXPECT_FALSE(store.OverridesLoaded()) << what;
    EXPECT_TRUE(store.Entries().empty()) << what;
    EXPECT_EQ(store.GetInt("A", 5), 5) << what;
  }
  ConfigStore missing(folder_.PathOf("nowhere.defaults"));
  EXPECT_FALSE(missing.DefaultsLoaded());
  EXPECT_FALSE(missing.OverridesLoaded());
}

TEST_F(ConfigStoreTest, MissingOrUnreadableOverridesKeepDefaults) {
  const std::pair<const char*, std::string> cases[] = {
      {"no name", "[A] = 1\r\n[END]\r\n"},
      {"empty name", "[PROGRAM_CONFIG_FILE_NAME] = (blank)\r\n[A] = 1\r\n[END]\r\n"},
      {"absent file", "[PROGRAM_CONFIG_FILE_NAME] = absent.overrides\r\n[A] = 1\r\n[END]\r\n"}};
  for (const auto& [what, content] : cases) {
    ConfigStore store(folder_.WriteFile("Tavrine.defaults", content));
    EXPECT_TRUE(store.DefaultsLoaded()) << what;
    EXPECT_FALSE(store.OverridesLoaded()) << what;
    EXPECT_EQ(store.GetText("A"), "1") << what;
  }
  // All three stores are gone by now, so a count of one shows that neither reading nor destruction
  // created an override file.
  EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(ConfigStoreTest, OverridesChangeAndAddEntries) {
  const std::string defaults = WriteDefaults("[A] = 1\r\n[B] = 2\r\n[C] = 3\r\n[END]\r\n");
  // Unlike in the defaults, the last line for a key wins here: NEW1 ends as "z". Repeating the
  // default value, as [B] does, is no change. The comments, the empty line and the text after the
  // end line are there to be dropped by the write-back.
  WriteOverrides(
      "// operator's settings\r\n"
      "[C] = 30\r\n"
      "[NEW1] = x\r\n"
      "\r\n"
      "[B] = 2\r\n"
      "[A] = (blank)\r\n"
      "[NEW2] = y\r\n"
      "[NEW1] = z\r\n"
      "[END]\r\n"
      "[LATER] = 9\r\n");
  {
    // The store gets its own block because the check of the written file below needs its
    // destructor to have run.
    ConfigStore store(defaults);
    ASSERT_TRUE(store.OverridesLoaded());
    // Defaults keep their places and new keys follow in the order of their first appearance, so
    // NEW1 stays ahead of NEW2 although it is set again after it.
    const std::vector<std::pair<std::string, bool>> expected = {{"PROGRAM_CONFIG_FILE_NAME", false},
                                                                {"A", true},
                                                                {"B", false},
                                                                {"C", true},
                                                                {"NEW1", true},
                                                                {"NEW2", true}};
    // An ASSERT, since the loop indexes Entries() by the length of the expected list.
    ASSERT_EQ(store.Entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(store.Entries()[i].key, expected[i].first);
      EXPECT_EQ(store.Entries()[i].overridden, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(store.GetText("A"), "");
    EXPECT_EQ(store.GetText("NEW1"), "z");
    EXPECT_FALSE(store.HasKey("LATER"));
  }
  // Destruction wrote the normalised copy back.
  EXPECT_EQ(folder_.ReadFile("Tavrine.overrides"),
            "[A] = (blank)\r\n[C] = 30\r\n[NEW1] = z\r\n[NEW2] = y\r\n[END]\r\n");
  // Just the defaults and the overrides remain; the write-back leaves no extra file behind.
  EXPECT_EQ(folder_.FileCount(), 2u);

  // Reading the written copy must give the same values, including the empty one that went out as
  // "(blank)", and must mark A as overridden again.
  ConfigStore reread(defaults);
  EXPECT_EQ(reread.GetText("A"), "");
  EXPECT_TRUE(reread.Entries()[1].overridden);
  EXPECT_EQ(reread.GetText("NEW2"), "y");
}

// Windows editors begin a UTF-8 file with a byte-order mark; it must not hide the first entry.
TEST_F(ConfigStoreTest, ByteOrderMarkOfEitherFileIsPassedOver) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  struct MarkCase {
    const char* name;
    bool defaultsMarked;
    bool overridesMarked;
  };
  const MarkCase cases[] = {
      {"defaults", true, false}, {"overrides", false, true}, {"both", true, true}};
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string defaults = folder_.WriteFile(
        "Tavrine.defaults", std::string(c.defaultsMarked ? kMark : "") +
                                "[PROGRAM_CONFIG_FILE_NAME] = Tavrine.overrides\r\n[A] = 1\r\n"
                                "[END]\r\n");
    WriteOverrides(std::string(c.overridesMarked ? kMark : "") + "[B] = 2\r\n[END]\r\n");
    // With kNever, destruction does not rewrite the override file, so its mark stays as written.
    const ConfigStore store(defaults, ConfigStore::WriteBack::kNever);
    ASSERT_TRUE(store.DefaultsLoaded());
    ASSERT_TRUE(store.OverridesLoaded());
    EXPECT_EQ(KeysAndValues(store),
              (std::vector<std::pair<std::string, std::string>>{
                  {"PROGRAM_CONFIG_FILE_NAME", "Tavrine.overrides"}, {"A", "1"}, {"B", "2"}}));
  }
}

TEST_F(ConfigStoreTest, KeyChangedAndChangedBackStaysOverridden) {
  // The first line changes the default 1 to 2 and marks the entry; the second restores the value
  // but not the mark. That is why [K] = 1 is written back although it equals the default.
  WriteOverrides("[K] = 2\r\n[K] = 1\r\n[END]\r\n");
  {
    ConfigStore store(WriteDefaults("[K] = 1\r\n[END]\r\n"));
    EXPECT_EQ(store.GetText("K"), "1");
    EXPECT_TRUE(store.Entries()[1].overridden);
  }
  EXPECT_EQ(folder_.ReadFile("Tavrine.overrides"), "[K] = 1\r\n[END]\r\n");
}

// A read-only store sees the overrides like any other but leaves their file as it stands.
TEST_F(ConfigStoreTest, ReadOnlyStoreNeverRewritesOverrides) {
  // A rewrite would drop the comment line, so the byte comparison at the end reveals one.
  const std::string overrides = "// kept by the window\r\n[K] = 2\r\n[NEW] = 3\r\n[END]\r\n";
  WriteOverrides(overrides);
  {
    ConfigStore store(WriteDefaults("[K] = 1\r\n[END]\r\n"), ConfigStore::WriteBack::kNever);
    ASSERT_TRUE(store.OverridesLoaded());
    EXPECT_EQ(store.GetInt("K", 0), 2);
    // The entry does count as overridden, so it is kNever alone that holds the write-back off.
    EXPECT_TRUE(store.Entries()[1].overridden);
  }
  EXPECT_EQ(folder_.ReadFile("Tavrine.overrides"), overrides);
  EXPECT_EQ(folder_.FileCount(), 2u);
}

TEST_F(ConfigStoreTest, OverridesRepeatingDefaultsAreNeverRewritten) {
  // Each oddity here would be lost in a rewrite: the comment, the bare line feeds, the empty line,
  // the double space and the text after the end line.
  const std::string overrides = "// same as the defaults\n[K] = 1\n\n[L] =  (blank)\n[END]\nrest";
  WriteOverrides(overrides);
  {
    ConfigStore store(WriteDefaults("[K] = 1\r\n[L] = (blank)\r\n[END]\r\n"));
    EXPECT_TRUE(store.OverridesLoaded());
    for (const ConfigEntry& entry : store.Entries()) {
      EXPECT_FALSE(entry.overridden) << entry.key;
    }
    // With no overridden entry there is nothing to write, and that is reported as success.
    EXPECT_TRUE(store.SaveOverrides());
  }
  EXPECT_EQ(folder_.ReadFile("Tavrine.overrides"), overrides);
}

TEST_F(ConfigStoreTest, DefaultsPathWithoutSeparatorTakesOverrideNameAsPath) {
  WriteDefaults("[A] = 1\r\n[END]\r\n");
  WriteOverrides("[A] = 2\r\n[END]\r\n");
  // The current directory belongs to the whole process, so it has to be put back. The checks in
  // between are EXPECTs, which do not leave the test early.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder_.Path());
  {
    ConfigStore store("Tavrine.defaults");
    // The defaults path has no folder part to put in front, so the override name is used as it
    // stands, relative to the current directory.
    EXPECT_EQ(store.OverridePath(), "Tavrine.overrides");
    EXPECT_TRUE(store.OverridesLoaded());
    EXPECT_EQ(store.GetInt("A", 0), 2);
  }
  // Comes after the block on purpose: the store's destructor writes to a relative path, which must
  // still lead into the test folder.
  std::filesystem::current_path(previous);
  EXPECT_EQ(folder_.ReadFile("Tavrine.overrides"), "[A] = 2\r\n[END]\r\n");
}

TEST_F(ConfigStoreTest, FailedWriteBackLeavesOverrideFileIntact) {
  SKIP_ON_WINDOWS("no file size limit of a process makes the write fail halfway on Windows");
  // With 200 characters of value the file is well over the 64 bytes allowed below, so the write
  // cannot finish. The text already has the form that the store writes, so a later successful
  // write-back would give the same bytes.
  const std::string overrides = "[A] = " + std::string(200, 'v') + "\r\n[END]\r\n";
  WriteOverrides(overrides);
  {
    ConfigStore store(WriteDefaults("[A] = 1\r\n[END]\r\n"));
    // Without an overridden entry SaveOverrides would succeed by writing nothing, and the limit
    // would never be met.
    ASSERT_TRUE(store.Entries()[1].overridden);
    // Set after both files are written, so that it bears on the save alone. Being declared after
    // the store, it is destroyed before the store's own write-back runs.
    FileSizeLimit limit(64);
    ASSERT_TRUE(limit.Active());
    EXPECT_FALSE(store.SaveOverrides());
  }
  EXPECT_EQ(folder_.ReadFile("Tavrine.overrides"), overrides);
  EXPECT_EQ(folder_.FileCount(), 2u);
}

TEST_F(ConfigStoreTest, OverrideFileReplacedByFolderIsNotClobbered) {
  WriteOverrides("[A] = 2\r\n[END]\r\n");
  ConfigStore store(WriteDefaults("[A] = 1\r\n[END]\r\n"));
  ASSERT_TRUE(store.OverridesLoaded());
  // The file has to go first, because a directory cannot be created under a name that a file still
  // holds. The inner folder keeps the new directory from being empty, so replacing it would lose
  // something.
  std::filesystem::remove(folder_.PathOf("Tavrine.overrides"));
  std::filesystem::create_directories(folder_.PathOf("Tavrine.overrides/inside"));
  EXPECT_FALSE(store.SaveOverrides());
  EXPECT_TRUE(std::filesystem::is_directory(folder_.PathOf("Tavrine.overrides/inside")));
  EXPECT_EQ(folder_.FileCount(), 2u);
}

using Reason = RefusedOverrideLine::Reason;

struct RefusalCase {
  const char* name;
  // Each text also sets [B] to 20, which shows that a refused line does not keep the others from
  // being applied.
  std::string overrides;
  std::vector<std::pair<int64_t, Reason>> refused;
  std::string valueOfA;  // "1" is the defaults value
};

class OverrideRefusalTest : public ConfigStoreTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

// A line that the write-back could not reproduce is not applied, and the file is then kept as
// written; a line the write-back can reproduce is applied and comes back as it was.
TEST_P(OverrideRefusalTest, WriteBackReadsBackToTheSameEntries) {
  const RefusalCase& c = GetParam();
  const std::string defaults = WriteDefaults("[A] = 1\r\n[B] = 2\r\n[END]\r\n");
  WriteOverrides(c.overrides);
  // Declared outside the block so that the entries outlive the first store and can be compared
  // with those of the second.
  std::vector<std::pair<std::string, std::string>> entries;
  {
    ConfigStore store(defaults);
    ASSERT_TRUE(store.OverridesLoaded());
    std::vector<std::pair<int64_t, Reason>> refused;
    for (const RefusedOverrideLine& line : store.RefusedLines()) {
      refused.emplace_back(line.lineNumber, line.reason);
    }
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(store.GetText("A"), c.valueOfA);
    EXPECT_EQ(store.GetText("B"), "20");
    entries = KeysAndValues(store);
  }
  // A file without refused lines may be rewritten in the store's own form, so for those cases only
  // the entries are compared, not the bytes.
  if (!c.refused.empty()) {
    EXPECT_EQ(folder_.ReadFile("Tavrine.overrides"), c.overrides);
  }
  ConfigStore reread(defaults);
  EXPECT_TRUE(reread.OverridesLoaded());
  EXPECT_EQ(KeysAndValues(reread), entries);
}

const std::size_t kLimit = LineReader::kMaxLineLength;

// The length that counts is that of the rewritten line. An empty value with a key of 4085
// characters is read as 4088, but "] = (blank)" brings it to 4097, over the 4095 allowed; "[A] = "
// with 4089 characters comes to exactly 4095 and is applied. A key with "=" cannot come back
// unchanged: "[K=1] = x" has the value "1] = x", and written out as "[K=1] = 1] = x" it would be
// read as "1] = 1] = x".
INSTANTIATE_TEST_SUITE_P(
    Lines, OverrideRefusalTest,
    ::testing::Values(
        // 4095 characters as read, 4097 once "=" becomes " = ".
        RefusalCase{"tooLongOnceRewritten",
                    "[B] = 20\r\n[A]=" + std::string(kLimit - 4, 'x') + "\r\n[END]\r\n",
                    {{2, Reason::kTooLongOnceRewritten}},
                    "1"},
        RefusalCase{"tooLongAsFirstLine",
                    "[A]=" + std::string(kLimit - 4, 'x') + "\r\n\r\n[B] = 20\r\n[END]\r\n",
                    {{1, Reason::kTooLongOnceRewritten}},
                    "1"},
        // An empty value is written as "(blank)".
        RefusalCase{"emptyValueTooLongOnceRewritten",
                    "[B] = 20\r\n[" + std::string(kLimit - 10, 'A') + "]=\r\n[END]\r\n",
                    {{2, Reason::kTooLongOnceRewritten}},
                    "1"},
        RefusalCase{"cutByTheReader",
                    "[B] = 20\r\n// long\r\n[A] = " + std::string(5000, 'x') + "\r\n[END]\r\n",
                    {{3, Reason::kTooLongOnceRewritten}},
                    "1"},
        RefusalCase{"equalsInKey",
                    "[B] = 20\r\n[K=1] = x\r\n[A=] = 5\r\n[END]\r\n",
                    {{2, Reason::kEqualsInKey}, {3, Reason::kEqualsInKey}},
                    "1"},
        RefusalCase{"atTheLimitOnceRewritten",
                    "[B] = 20\r\n[A] = " + std::string(kLimit - 6, 'x') + "\r\n[END]\r\n",
                    {},
                    std::string(kLimit - 6, 'x')},
        RefusalCase{"equalsInValue", "[B] = 20\r\n[A] = x=[y]\r\n[END]\r\n", {}, "x=[y]"}),
    [](const auto& info) { return std::string(info.param.name); });

// Read as its own override, the defaults file would be cut down to its changed entries at exit.
TEST_F(ConfigStoreTest, OverrideNameOfTheDefaultsFileLoadsNoOverridesAndWritesNothing) {
  // The repeated [A] tells the two ways of reading apart: as defaults the first line wins and
  // gives 1, as overrides the last would give 2.
  const std::string defaultsText = "[A] = 1\r\n[A] = 2\r\n[END]\r\n";
  // The folder must exist for "sub/../Tavrine.defaults" to resolve on systems that look up each
  // part of a path.
  std::filesystem::create_directory(folder_.PathOf("sub"));
  std::vector<std::string> names = {"Tavrine.defaults", "./Tavrine.defaults",
                                    "sub/../Tavrine.defaults"};
  // The Windows build's standard library makes no symbolic links; every other failure counts.
  std::error_code linkError;
  // The link may be made before its target exists; the loop below writes the target. Passing an
  // error_code makes a failure a value to inspect and not an exception.
  std::filesystem::create_symlink(folder_.PathOf("Tavrine.defaults"), folder_.PathOf("link"),
                                  linkError);
  if (!linkError) {
    names.push_back("link");
  } else {
    EXPECT_EQ(linkError, std::errc::function_not_supported) << linkError.message();
  }
  for (const std::string& name : names) {
    // Written anew in each round because the file contains the name under test.
    const std::string defaults = folder_.WriteFile(
        "Tavrine.defaults", "[PROGRAM_CONFIG_FILE_NAME] = " + name + "\r\n" + defaultsText);
    const std::string original = folder_.ReadFile("Tavrine.defaults");
    {
      ConfigStore store(defaults);
      EXPECT_TRUE(store.DefaultsLoaded()) << name;
      // The match is by the file that a name leads to and not by its spelling, so the detour
      // through "sub" and the link are recognised as well.
      EXPECT_TRUE(store.OverrideIsDefaults()) << name;
      EXPECT_FALSE(store.OverridesLoaded()) << name;
      EXPECT_EQ(store.GetText("A"), "1") << name;
    }
    EXPECT_EQ(folder_.ReadFile("Tavrine.defaults"), original) << name;
  }
}

TEST_F(ConfigStoreTest, LongestLegalOverrideNameIsWrittenBack) {
  // Many file systems allow 255 characters in a name, so a write-back that went through a longer
  // temporary name would have just five to spare.
  const std::string name(250, 'o');
  folder_.WriteFile(name, "[A] = 2\r\n[END]\r\n");
  const std::string defaults = folder_.WriteFile(
      "Tavrine.defaults", "[PROGRAM_CONFIG_FILE_NAME] = " + name + "\r\n[A] = 1\r\n[END]\r\n");
  ConfigStore store(defaults);
  ASSERT_TRUE(store.OverridesLoaded());
  // Replaces the file after it was read; WriteBackNow must restore it from the entries in memory,
  // whatever it now holds.
  folder_.WriteFile(name, "// edited while the tool ran\r\n");
  EXPECT_TRUE(store.WriteBackNow());
  EXPECT_EQ(folder_.ReadFile(name), "[A] = 2\r\n[END]\r\n");
}

}  // namespace

}  // namespace tavrine
