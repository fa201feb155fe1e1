// Figures for the per-row costs of writing a large SQL file: formatting reals, drawing random
// numbers, and reading and writing text files of many lines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "config/line_reader.h"
#include "config/line_writer.h"
#include "config/random_source.h"
#include "config/text_conversion.h"

namespace tavrine {

namespace {

// The benchmark argument is the number of decimals, so the two registrations below time 2 and 5
// decimals separately.
void BM_RealToText(benchmark::State& state) {
  const auto decimals = static_cast<int32_t>(state.range(0));
  float x = 1234.5678f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RealToText(x, decimals));
    // Moving the value on at each pass keeps the figure from resting on the digits of one number.
    x += 0.37f;
  }
}
BENCHMARK(BM_RealToText)->Arg(2)->Arg(5);

void BM_RandomSourceNext(benchmark::State& state) {
  RandomSource source;
  // The source and the seed are set up once, outside the loop, so only the draws are timed.
  int32_t seed = -20261215;
  for (auto _ : state) {
    benchmark::DoNotOptimize(source.Next(seed));
  }
}
BENCHMARK(BM_RandomSourceNext);

// A scratch file of `lines` SQL-like rows, removed with the object.
class ScratchFile {
 public:
  // The process id in the name keeps two benchmark processes running at once from writing the same
  // file.
  explicit ScratchFile(int64_t lines)
      : path_((std::filesystem::temp_directory_path() /
               ("tavrine-bench-" + std::to_string(getpid()) + ".txt"))
                  .string()) {
    LineWriter writer(path_);
    for (int64_t i = 0; i < lines; ++i) {
      writer.WriteLine("(" + IntToText(i) + ", 'Land_Vehicle', " + RealToText(1234.5f, 3) +
                       ", '[[\"wheel_1_1_steering\",0.25],[\"fuel\",0.5]]'),");
    }
    writer.Close();
  }
  ~ScratchFile() { std::filesystem::remove(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void BM_LineWriterRows(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("tavrine-bench-out-" + std::to_string(getpid())))
          .string();
  const std::string row(100, 'r');
  for (auto _ : state) {
    // Opening and closing belong to the timed pass, so the figure covers getting buffered rows out
    // as well as formatting them. Each pass writes to the same path, and the file is removed once
    // after the last.
    LineWriter writer(path);
    for (int64_t i = 0; i < state.range(0); ++i) {
      writer.WriteLine(row);
    }
    benchmark::DoNotOptimize(writer.Close());
  }
  std::filesystem::remove(path);
  // Counting rows instead of passes makes the library report rows per second: 3 passes of
  // 1,000,000 rows count as 3,000,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LineWriterRows)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_LineReaderLargeFile(benchmark::State& state) {
  // Written before the loop starts, so making the file is not part of the reading time.
  const ScratchFile file(state.range(0));
  for (auto _ : state) {
    LineReader reader(file.Path());
    int64_t lines = 0;
    // An empty result ends the loop. ScratchFile writes no empty rows, so the first one comes
    // after the last row.
    while (!reader.ReadLine().empty()) {
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LineReaderLargeFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tavrine
