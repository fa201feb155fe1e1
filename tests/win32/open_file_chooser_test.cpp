// The open-file chooser of the Win32 window: the system's dialog with the form's filter, opening
// in the folder of the file chosen last, in this run or an earlier one.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/platform/screen_text.h"
#include "app/win32/open_file_chooser.h"
#include "app/win32/registry_folder_memory.h"
#include "app/win32/win32_dialog_window.h"
#include "config/text_conversion.h"
#include "config/utf8_wide_windows.h"
#include "tests/support/recording_events.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

constexpr char kFilter[] = "Files of type (*.sqf)|*.sqf||";
// SetUp and TearDown delete this key with all it holds, so a folder remembered under it by one
// test does not reach the next.
constexpr wchar_t kTestKey[] = L"Software\\Tavrine\\Tests";

class OpenFileChooserTest : public testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey);
    folder = WideFromUtf8(temp.Path()) + L"J\u00FCrgen";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring inner = folder + L"\\Fahrzeuge \u2013 \u00DCbersicht";
    ASSERT_TRUE(CreateDirectoryW(inner.c_str(), nullptr));
    // The file itself is never created: only its path is used, and the folder stays empty so that
    // a test can remove it.
    chosen = inner + L"\\fleet.sqf";
  }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }

  // A window that keeps the folder under the tests' own registry key, as after a restart.
  std::unique_ptr<Win32DialogWindow> NewWindow() {
    // Each call makes a new folder memory over the same key, so a second window can learn the
    // folder from the first only through the registry.
    auto window = std::make_unique<Win32DialogWindow>(
        std::make_unique<RegistryFolderMemory>(kTestKey), Chooser());
    window->Initialise(events);
    return window;
  }

  // Notes each request and answers it with `answer`.
  OpenFileChooser Chooser() {
    return [this](const OpenFileRequest& asked) {
      request = asked;
      return answer;
    };
  }

  // Answers the next chooser with `given`.
  void AnswerWith(std::optional<std::wstring> given) {
    // Cleared so that a request seen later comes from a call after this one and not from an
    // earlier chooser.
    request.reset();
    answer = std::move(given);
  }

  TempFolder temp;
  std::wstring folder;
  std::wstring chosen;
  RecordingEvents events;
  std::optional<std::wstring> answer;
  std::optional<OpenFileRequest> request;
};

TEST(OpenFileFilterTest, DescriptionPatternPairsEndedByZeros) {
  // Each bar becomes a zero and two more zeros close the list: 27 characters before the closing
  // bars, two for those bars and two added make 31, the last being the literal's own terminator.
  // The length is given because the constructor would otherwise stop at the first zero.
  EXPECT_EQ(OpenFileFilter(L"Files of type (*.sqf)|*.sqf||"),
            std::wstring(L"Files of type (*.sqf)\0*.sqf\0\0\0", 31));
  // Without closing bars the text has 11 characters, and the two added zeros make 13.
  EXPECT_EQ(OpenFileFilter(L"A|*.a|B|*.b"), std::wstring(L"A\0*.a\0B\0*.b\0\0", 13));
}

TEST_F(OpenFileChooserTest, ChosenPathWithAnyCharactersComesBackAsUtf8Bytes) {
  auto window = NewWindow();
  AnswerWith(chosen);
  const std::optional<std::string> path = window->ChooseOpenFile(kFilter, "");
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->owner, window->Form());
  EXPECT_EQ(request->filter, OpenFileFilter(L"Files of type (*.sqf)|*.sqf||"));
  EXPECT_EQ(request->initialFolder, L"") << "nothing remembered yet: the system chooses";
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, Utf8FromWide(chosen));
}

TEST_F(OpenFileChooserTest, OpensInTheFolderOfTheLastChosenFileAlsoAfterARestart) {
  {
    auto window = NewWindow();
    AnswerWith(chosen);
    ASSERT_TRUE(window->ChooseOpenFile(kFilter, "").has_value());
  }
  // The + 1 keeps the last backslash, the form in which the folder is remembered.
  const std::wstring chosenFolder = chosen.substr(0, chosen.rfind(L'\\') + 1);
  struct Case {
    const char* name;
    std::string given;
    std::wstring opensIn;
  };
  const std::string given = Utf8FromWide(folder);
  const Case cases[] = {
      {"no folder given", "", chosenFolder},
      {"a folder given", given, folder},
  };
  // A given folder wins over the remembered one. Both choosers are cancelled, so neither case
  // replaces the remembered folder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto restarted = NewWindow();
    AnswerWith(std::nullopt);
    EXPECT_FALSE(restarted->ChooseOpenFile(kFilter, c.given).has_value());
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->initialFolder, c.opensIn);
  }
  // A cancelled chooser keeps the folder; one removed since leaves the choice to the system.
  const std::wstring inner = chosen.substr(0, chosen.rfind(L'\\'));
  ASSERT_TRUE(RemoveDirectoryW(inner.c_str()));
  auto restarted = NewWindow();
  AnswerWith(std::nullopt);
  restarted->ChooseOpenFile(kFilter, "");
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->initialFolder, L"");
}

TEST_F(OpenFileChooserTest, DefaultMemoryIsTheUsersTavrineKey) {
  // No folder memory is passed, so the window falls back to its own, whose place the registry read
  // below checks directly.
  Win32DialogWindow window(nullptr, Chooser());
  window.Initialise(events);
  AnswerWith(chosen);
  ASSERT_TRUE(window.ChooseOpenFile(kFilter, "").has_value());
  wchar_t stored[1024] = {};
  DWORD bytes = sizeof(stored);
  // RRF_RT_REG_SZ refuses any other type, and RegGetValueW ends the string with a zero, so the
  // buffer can be read as a plain wide string.
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Tavrine", L"LastOpenFolder", RRF_RT_REG_SZ,
                         nullptr, stored, &bytes),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(stored), chosen.substr(0, chosen.rfind(L'\\') + 1));
}

TEST_F(OpenFileChooserTest, CancelReturnsNothingAndRemembersNothing) {
  auto window = NewWindow();
  AnswerWith(std::nullopt);
  EXPECT_FALSE(window->ChooseOpenFile(kFilter, "").has_value());
  // The second request shows what the first cancel left behind: had it stored this test's folder,
  // initialFolder would name it.
  AnswerWith(std::nullopt);
  EXPECT_FALSE(window->ChooseOpenFile(kFilter, "").has_value());
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->initialFolder, L"");
}

}  // namespace

}  // namespace tavrine
