// A tavrine-cli killed outright in the middle of a build (TerminateProcess, as the task manager
// ends a program) leaves its folders as they were: the file it was writing goes with it.
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "config/utf8_wide_windows.h"
#include "tests/cli/built_cli.h"
#include "tests/cli/headless_fixture.h"

namespace tavrine {

namespace {

// Far more rows than are built before the kill comes.
constexpr const char* kLongBuild = "20000000";
constexpr auto kWaitLimit = std::chrono::seconds(60);

// This process's environment with TMP and TEMP pointing into `scratch`, as a block for
// CreateProcessW: the scratch copy of standard output is made there.
std::wstring EnvironmentWithTemporaryFolder(const std::string& scratch) {
  std::wstring block;
  wchar_t* const strings = GetEnvironmentStringsW();
  for (const wchar_t* entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
    const std::wstring text = entry;
    if (_wcsnicmp(entry, L"TMP=", 4) == 0 || _wcsnicmp(entry, L"TEMP=", 5) == 0) continue;
    block += text;
    block.push_back(L'\0');
  }
  FreeEnvironmentStringsW(strings);
  for (const wchar_t* name : {L"TMP=", L"TEMP="}) {
    block += name + WideFromUtf8(scratch);
    block.push_back(L'\0');
  }
  block.push_back(L'\0');
  return block;
}

class KilledBuildTest : public HeadlessTest {
 protected:
  // Starts a long build writing to `output`, its streams on the null device; null on failure.
  HANDLE StartLongBuild(const std::string& output) {
    std::vector<std::string> arguments{BuiltCli()};
    const std::vector<std::string> inputs = SampleInputs();
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    arguments.insert(arguments.end(), {"--count", kLongBuild, "--quiet", "--output", output});
    std::wstring commandLine = CommandLineOf(arguments);
    std::wstring environment = EnvironmentWithTemporaryFolder(scratch_.Path());
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    nul_ = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nul_;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT, environment.data(),
                       WideFromUtf8(work_.Path()).c_str(), &startup, &process) == 0) {
      return nullptr;
    }
    CloseHandle(process.hThread);
    return process.hProcess;
  }

  ~KilledBuildTest() override {
    if (nul_ != INVALID_HANDLE_VALUE) CloseHandle(nul_);
  }

  TempFolder scratch_;
  HANDLE nul_ = INVALID_HANDLE_VALUE;
};

// Waits until `folder` holds `count` names: the build's file in progress has come.
bool WaitForFileCount(const TempFolder& folder, std::size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (folder.FileCount() != count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST_F(KilledBuildTest, AKilledBuildLeavesNoFile) {
  const std::string earlier = "-- an earlier build\r\n";
  work_.WriteFile("o.sql", earlier);
  struct Case {
    const char* output;
    const TempFolder& writtenIn;  // where the file in progress stands
  };
  const Case cases[] = {{"o.sql", work_}, {"-", scratch_}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const std::size_t namesBefore = c.writtenIn.FileCount();
    const HANDLE process = StartLongBuild(c.output);
    ASSERT_NE(process, nullptr);
    const bool started = WaitForFileCount(c.writtenIn, namesBefore + 1);
    // Some rows into the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    TerminateProcess(process, 9);
    EXPECT_EQ(WaitForSingleObject(process, 60000), WAIT_OBJECT_0);
    CloseHandle(process);
    ASSERT_TRUE(started) << "no file in progress appeared";
    // The system closes a killed process's handles; the file may go a moment after.
    EXPECT_TRUE(WaitForFileCount(c.writtenIn, namesBefore));
    EXPECT_EQ(work_.FileCount(), 1u);
    EXPECT_EQ(work_.ReadFile("o.sql"), earlier);
    EXPECT_EQ(scratch_.FileCount(), 0u);
  }
}

}  // namespace

}  // namespace tavrine
