// Figures for long Build SQL runs, all in one run of this program: workload W1 (a 10,000-class
// distribution, a spec file of 10,000 vehicles in 50 TYPEs of 8 features, random fuel and
// damage, 8 UID digits) and the same with a 10-class distribution; Build SQL without a window
// against copying the same bytes; SELECT; and Build SQL through the real Qt window (offscreen)
// with its message list and progress dialog, with the peak memory of that process. Every figure
// comes from a child process of its own, so that each peak memory is that run's alone. Medians
// of several runs; nothing here fails on a time.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/process_timing.h"
#include "bench/scratch_folder.h"
#include "bench/window_build.h"
#include "bench/workload_files.h"
#include "config/config_store.h"
#include "config/file_access.h"
#include "config/line_writer.h"
#include "config/local_clock.h"
#include "config/pending_file.h"
#include "session/run_session.h"

namespace tavrine {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr int32_t kMillion = 1000000;

// ---- child side: each prints its figures as numbers on one line ----

// The run of a bench folder: its settings, messages counted and not kept.
RunSession BenchRun(const std::string& directory, int64_t& lines) {
  return RunSession(directory + "Tavrine.defaults", ConfigStore::WriteBack::kNever,
                    CurrentLocalTime, [&lines](const Message&) { ++lines; });
}

FileChooser Answer(std::string path) {
  return [path = std::move(path)](const std::string&, const std::string&) { return path; };
}

FormValues W1Values(const FormSettings& settings, int32_t vehicles) {
  FormValues values = StartingFormValues(settings);
  values.vehicleCount = vehicles;
  values.objectUidDigits = 8;
  values.fuelMode = FuelMode::kRandom;
  values.fuelMaximum = 100;
  values.damageMode = DamageMode::kRandom;
  values.damageMaximum = 100;
  values.outputFileName = "bench";
  return values;
}

// Build SQL without a window, through the run that every front end uses. Prints the median
// seconds of wall clock and of processor time.
int ChildWindowless(const std::string& directory, const std::string& distributionName,
                    int32_t vehicles, int repeats) {
  int64_t lines = 0;
  RunSession run = BenchRun(directory, lines);
  if (!run.LoadSettings() || !run.Select(Answer(directory + distributionName)).completed) {
    return 1;
  }
  const FormValues values = W1Values(run.Settings().form, vehicles);
  std::vector<double> seconds, cpuSeconds;
  for (int i = 0; i < repeats; ++i) {
    BuildSession build = run.NewBuild(values, run.Now());
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    if (!build.Run({})) return 1;
    cpuSeconds.push_back(CpuSeconds() - cpuStart);
    seconds.push_back(SecondsSince(start));
  }
  std::printf("%.6f %.6f\n", Median(seconds), Median(cpuSeconds));
  return 0;
}

// The same bytes onto the disk the way Build SQL's writer puts them: blocks of 256 KiB into a
// file that the platform's seam makes for the target, flushed to the disk, put in place. Prints
// the median seconds with the flush to the disk, and of the same copy without it (as cp does).
int ChildCopy(const std::string& directory, int repeats) {
  std::vector<double> seconds, withoutFlush;
  std::vector<char> block(256 * 1024);
  const std::string from = directory + "bench.sql";
  const std::string target = directory + "copy.sql";
  for (int i = 0; i < repeats; ++i) {
    const auto start = Clock::now();
    std::FILE* in = OpenForReading(from);
    PendingFile out;
    if (in == nullptr || !CreatePendingFile(target, out)) return 1;
    for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), in)) > 0;) {
      if (!WritePendingBytes(out, block.data(), n)) return 1;
    }
    withoutFlush.push_back(SecondsSince(start));
    if (std::fclose(in) != 0 || !SyncPendingFile(out) || !PutPendingFileInPlace(out, target)) {
      return 1;
    }
    seconds.push_back(SecondsSince(start));
  }
  std::printf("%.6f %.6f\n", Median(seconds), Median(withoutFlush));
  return 0;
}

int ChildSelect(const std::string& directory, int repeats) {
  int64_t lines = 0;
  RunSession run = BenchRun(directory, lines);
  if (!run.LoadSettings()) return 1;
  const FileChooser chooser = Answer(directory + "dist.sqf");
  std::vector<double> seconds;
  for (int i = 0; i < repeats; ++i) {
    run.Reset();
    const auto start = Clock::now();
    if (!run.Select(chooser).completed) return 1;
    seconds.push_back(SecondsSince(start));
  }
  std::printf("%.6f\n", Median(seconds));
  return 0;
}

// ---- parent side ----

struct ChildResult {
  std::vector<double> figures;
  double peakMiB = 0.0;
};

// Runs this program again with the arguments; its figures come back from its standard output.
ChildResult RunChild(const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::exit(2);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  ChildResult result;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "child %s failed\n", arguments.front().c_str());
    std::exit(1);
  }
  char* cursor = output.data();
  for (char* end; (void)(end = nullptr), true; cursor = end) {
    const double value = std::strtod(cursor, &end);
    if (end == cursor) break;
    result.figures.push_back(value);
  }
  result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return result;
}

// Medians of each figure and of the peak memory over separate child runs.
ChildResult RunChildren(const std::vector<std::string>& arguments, int runs) {
  std::vector<std::vector<double>> figures;
  std::vector<double> peaks;
  for (int i = 0; i < runs; ++i) {
    const ChildResult one = RunChild(arguments);
    figures.resize(one.figures.size());
    for (std::size_t f = 0; f < one.figures.size(); ++f) figures[f].push_back(one.figures[f]);
    peaks.push_back(one.peakMiB);
  }
  ChildResult medians;
  for (const std::vector<double>& values : figures) medians.figures.push_back(Median(values));
  medians.peakMiB = Median(peaks);
  return medians;
}

// The settings, the W1 spec file and the two distributions (dist.sqf, dist10.sqf).
void WriteInputs(const std::string& directory) {
  const auto writeFile = [&directory](const std::string& name, const std::string& bytes) {
    LineWriter file(directory + name);
    file.WriteBytes(bytes);
    if (!file.Close()) {
      std::fprintf(stderr, "cannot write %s%s\n", directory.c_str(), name.c_str());
      std::exit(1);
    }
  };
  writeFile("Tavrine.defaults",
            "[MAP_X_MIN] = 0\r\n[MAP_X_MAX] = 15360\r\n[MAP_Y_MIN] = 0\r\n"
            "[MAP_Y_MAX] = 15360\r\n[MIN_OUID_CHARS] = 4\r\n[MAX_OUID_CHARS] = 18\r\n"
            "[DEFAULT_OUID_DIGITS] = 8\r\n[DEFAULT_VEHICLE_FUEL] = RANDOM\r\n"
            "[DEFAULT_VEHICLE_DAMAGE] = RANDOM\r\n[SCALE_VALUES_MIN] = 0\r\n"
            "[SCALE_VALUES_MAX] = 100\r\n[DEFAULT_OUTPUT_FILENAME] = bench\r\n"
            "[VEHICLE_SPEC_FILE] = specs.txt\r\n"
            "[PROGRAM_CONFIG_FILE_NAME] = Tavrine.overrides\r\n"
            "[SQL_FILE_START_LINES] = 2\r\n[SQL_START_LINE_1] = BEGIN;\r\n"
            "[SQL_START_LINE_2] = INSERT INTO world_objects VALUES\r\n"
            "[SQL_FILE_STOP_LINES] = 1\r\n[SQL_STOP_LINE_1] = COMMIT;\r\n[END]\r\n");
  writeFile("Tavrine.overrides", "[END]\r\n");
  const WorkloadFiles w1 = MakeWorkloadFiles(WorkloadShape{});
  writeFile("specs.txt", w1.spec);
  writeFile("dist.sqf", w1.distribution);
  // The first ten classes of the same distribution: the header line and ten entry lines.
  std::size_t end = 0;
  for (int line = 0; line < 11; ++line) end = w1.distribution.find("\r\n", end) + 2;
  writeFile("dist10.sqf", w1.distribution.substr(0, end) + "];\r\n");
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "inputs") {
    WriteInputs(args.at(1));
    return 0;
  }
  if (!args.empty() && args[0] == "windowless") {
    return ChildWindowless(args.at(1), args.at(2), std::atoi(args.at(3).c_str()),
                           std::atoi(args.at(4).c_str()));
  }
  if (!args.empty() && args[0] == "copy")
    return ChildCopy(args.at(1), std::atoi(args.at(2).c_str()));
  if (!args.empty() && args[0] == "select") {
    return ChildSelect(args.at(1), std::atoi(args.at(2).c_str()));
  }
  if (!args.empty() && args[0] == "window") {
    return ChildWindowBuild(argc, argv, args.at(1), std::atoi(args.at(2).c_str()));
  }
  if (!args.empty() && args[0] == "window-cancel") {
    return ChildWindowCancel(argc, argv, args.at(1), std::atoi(args.at(2).c_str()));
  }
  const bool quick = !args.empty() && args[0] == "--quick";
  const int runs = quick ? 1 : 3;
  const int repeats = quick ? 1 : 5;

  const ScratchFolder folder;
  const std::string& dir = folder.Path();
  WriteInputs(dir);
  const std::string million = std::to_string(kMillion);
  const std::string r = std::to_string(repeats);

  std::printf("Build SQL figures, workload W1 (medians; %d runs of each)\n", repeats);
  const ChildResult w1 = RunChild({"windowless", dir, "dist.sqf", million, r});
  const ChildResult copy = RunChild({"copy", dir, r});
  const ChildResult ten = RunChild({"windowless", dir, "dist10.sqf", million, r});
  const ChildResult select = RunChild({"select", dir, std::to_string(repeats * 2 + 1)});
  const double w1Seconds = w1.figures.at(0);
  const double w1Cpu = w1.figures.at(1);
  const double perRow10k = w1Cpu / kMillion * 1e9;
  const double perRow10 = ten.figures.at(1) / kMillion * 1e9;
  std::printf("%-58s %10.3f s  (processor %.3f s; peak %.0f MiB)\n",
              "windowless Build SQL, 1,000,000 vehicles", w1Seconds, w1Cpu, w1.peakMiB);
  std::printf("%-58s %10.3f s  (without the flush %.3f s)\n",
              "copy of the same bytes (256 KiB blocks, fsync, rename)", copy.figures.at(0),
              copy.figures.at(1));
  std::printf("%-58s %10.2f x   (target <= 5; against the copy without flush %.2f x)\n",
              "ratio Build SQL / copy", w1Seconds / copy.figures.at(0),
              w1Seconds / copy.figures.at(1));
  std::printf("%-58s %10.0f ns\n", "per row, 10-entry distribution (processor time)", perRow10);
  std::printf("%-58s %10.0f ns  (%+.1f%%, target within 20%%)\n",
              "per row, 10,000-entry distribution (processor time)", perRow10k,
              (perRow10k - perRow10) / perRow10 * 100.0);
  std::printf("%-58s %10.1f ms  (target < 50)\n", "SELECT of the 10,000-entry files",
              select.figures.at(0) * 1000.0);
  std::fflush(stdout);

  const ChildResult window1 = RunChildren({"window", dir, million}, runs);
  std::printf(
      "%-58s %10.3f s  (processor %.3f s; peak %.0f MiB; %.2f x windowless, target <= 1.5)\n",
      "through the window, 1,000,000 vehicles", window1.figures.at(0), window1.figures.at(1),
      window1.peakMiB, window1.figures.at(0) / w1Seconds);
  std::fflush(stdout);
  const ChildResult window10 = RunChildren({"window", dir, std::to_string(10 * kMillion)}, runs);
  std::printf("%-58s %10.3f s  (processor %.3f s; peak %.0f MiB, target < 400)\n",
              "through the window, 10,000,000 vehicles", window10.figures.at(0),
              window10.figures.at(1), window10.peakMiB);
  const ChildResult cancel = RunChild({"window-cancel", dir, std::to_string(10 * kMillion)});
  std::printf("%-58s %10.3f s  (target <= 0.5)\n", "progress dialog shown after",
              cancel.figures.at(0));
  std::printf("%-58s %10.3f s  (target <= 0.2)\n", "Cancel took effect after",
              cancel.figures.at(1));
  return 0;
}
