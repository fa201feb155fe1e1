// A tavrine-cli that is stopped in the middle of a build, by a signal it can catch or by one it
// cannot, leaves its folders as they were.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/built_cli.h"
#include "tests/cli/headless_fixture.h"

namespace tavrine {

namespace {

// Every file in a folder with its bytes.
std::map<std::string, std::string> Snapshot(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
  }
  return files;
}

// Far more rows than are built before the signal comes.
constexpr const char* kLongBuild = "20000000";
constexpr int kWaitSeconds = 60;

class InterruptTest : public HeadlessTest {
 protected:
  InterruptTest() {
    // Earlier files of the names that the runs write: they must survive byte for byte.
    work_.WriteFile("o.sql", "-- an earlier build\r\n");
    work_.WriteFile("map.png", "not really a picture");
  }

  // tavrine-cli with `more` arguments, started and waited for until its build has begun.
  std::unique_ptr<RunningProgram> StartLongBuild(const std::vector<std::string>& more) {
    std::vector<std::string> arguments{BuiltCli()};
    const std::vector<std::string> inputs = SampleInputs();
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    arguments.insert(arguments.end(), {"--count", kLongBuild});
    arguments.insert(arguments.end(), more.begin(), more.end());
    auto program = std::make_unique<RunningProgram>(arguments, work_.Path(),
                                                    std::vector<std::string>{"TMPDIR=" + scratch_});
    // The blank line that Build SQL writes before its first row.
    EXPECT_TRUE(program->WaitForLine("Completed verifying each distribution vehicle in spec data.",
                                     kWaitSeconds));
    EXPECT_TRUE(program->WaitForLine(" ", kWaitSeconds));
    // Some rows into the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return program;
  }

  TempFolder scratchFolder_;
  const std::string scratch_ = scratchFolder_.Path();
};

TEST_F(InterruptTest, ACaughtSignalStopsTheBuildAndLeavesNothing) {
  struct SignalCase {
    int signal;
    int status;
  };
  const SignalCase signals[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
  struct OutputCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* named;  // as the cancel line names the output
  };
  const OutputCase outputs[] = {
      {"a file", {"--output", "o.sql"}, "o.sql"},
      {"standard output", {"--output", "-"}, "standard output"},
      {"a file and its picture", {"--output", "o.sql", "--picture", "map.png"}, "o.sql"},
  };
  const std::map<std::string, std::string> before = Snapshot(work_);
  for (const SignalCase& s : signals) {
    for (const OutputCase& o : outputs) {
      SCOPED_TRACE(std::string(strsignal(s.signal)) + ", " + o.name);
      const std::unique_ptr<RunningProgram> program = StartLongBuild(o.arguments);
      program->Signal(s.signal);
      const ProgramRun run = program->Wait(kWaitSeconds);
      EXPECT_EQ(run.status, s.status) << run.err;
      const std::vector<std::string> lines = LinesOf(run.err);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.back(),
                "Cancelled writing SQL file " + std::string(o.named) + " -- nothing was written.");
      EXPECT_EQ(Snapshot(work_), before);
      EXPECT_EQ(scratchFolder_.FileCount(), 0u);
    }
  }
}

// A file without a name goes with the process that made it, whatever ends it.
TEST_F(InterruptTest, AKilledBuildLeavesNoFile) {
  const int probe = open(work_.Path().c_str(), O_TMPFILE | O_RDWR, 0600);
  if (probe < 0) GTEST_SKIP() << "this file system has no files without a name";
  close(probe);
  const std::map<std::string, std::string> before = Snapshot(work_);
  for (const std::vector<std::string>& output :
       {std::vector<std::string>{"--output", "o.sql"}, std::vector<std::string>{"--output", "-"}}) {
    SCOPED_TRACE(output[1]);
    const std::unique_ptr<RunningProgram> program = StartLongBuild(output);
    program->Signal(SIGKILL);
    EXPECT_EQ(program->Wait(kWaitSeconds).status, -1);
    EXPECT_EQ(Snapshot(work_), before);
    EXPECT_EQ(scratchFolder_.FileCount(), 0u);
  }
}

}  // namespace

}  // namespace tavrine
