// Prints how long the map picture takes (processor time, steady on a busy machine), and how much
// memory, for growing numbers of placements:
// collecting them (the work a build adds per row), drawing the 1200 x 900 window image (the first
// time, fonts loaded on the way, and again), writing the PNG and writing the SVG. "total" is
// collecting and the first image. On Linux each count runs in a child process of its own so that
// its peak resident memory is its own; on Windows they run one after the other in one process, so
// that the peak is the highest so far. Figures only; nothing fails on a time.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/picture_figures.h"
#include "bench/process_timing.h"
#include "bench/scratch_folder.h"
#include "picture/picture_output.h"
#include "picture/placement_collector.h"

namespace tavrine {

namespace {

PictureSubject BenchSubject() {
  PictureSubject subject;
  subject.mapBounds = {0.0f, 15360.0f, 0.0f, 15360.0f};
  subject.chosenRect = {1000.0f, 14000.0f, 2000.0f, 15000.0f};
  for (int t = 0; t < 20; ++t) subject.types.push_back({"T" + std::to_string(100 + t), t == 7});
  for (int c = 0; c < 200; ++c) subject.classNames.push_back("Class_" + std::to_string(c));
  subject.fileName = "bench.sql";
  subject.seed = 1018885;
  return subject;
}

double SecondsSince(double start) {
  return CpuSeconds() - start;
}

}  // namespace

Figures MeasurePicture(int64_t placements, const std::string& folder) {
  Figures figures;
  double start = CpuSeconds();
  PlacementCollector collector(BenchSubject());
  // A cheap generator (xorshift) so that the figure is the collector's, not the draws'.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int64_t i = 0; i < placements; ++i) {
    const uint64_t bits = next();
    VehiclePlacement placement;
    placement.x = 1000.0f + static_cast<float>(bits & 0xFFFF) * (13000.0f / 65536.0f);
    placement.y = 2000.0f + static_cast<float>((bits >> 16) & 0xFFFF) * (13000.0f / 65536.0f);
    placement.direction = static_cast<int32_t>((bits >> 32) % 360);
    placement.classIndex = static_cast<int32_t>((bits >> 41) % 200);
    placement.typeIndex = placement.classIndex % 21 - 1;
    placement.objectId = i + 1;
    collector.Add(placement);
  }
  figures.collectSeconds = SecondsSince(start);
  figures.heldBytes = collector.HeldBytes();
  figures.density = collector.ShowsDensity();

  start = CpuSeconds();
  const bool rendered = !RenderPixels(collector, {1200, 900}).empty();
  figures.renderSeconds = SecondsSince(start);

  // Once fonts are loaded: what each zoom or pan step of the window costs.
  start = CpuSeconds();
  const bool renderedAgain = !RenderPixels(collector, {1200, 900}).empty();
  figures.againSeconds = SecondsSince(start);

  start = CpuSeconds();
  std::string errorText;
  const bool written = WritePicture(collector, {1200, 900}, {}, folder + "bench.png", errorText);
  figures.pngSeconds = SecondsSince(start);

  start = CpuSeconds();
  const bool svgWritten = WritePicture(collector, {1200, 900}, {}, folder + "bench.svg", errorText);
  figures.svgSeconds = SecondsSince(start);
  figures.ok = rendered && renderedAgain && written && svgWritten;
  return figures;
}

namespace {

// The median of each figure over the runs.
Figures Median(std::vector<Figures> runs, long& peakKiB, std::vector<long> peaks) {
  const auto middle = [](auto values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  std::vector<double> collect, render, again, png, svg;
  for (const Figures& run : runs) {
    collect.push_back(run.collectSeconds);
    render.push_back(run.renderSeconds);
    again.push_back(run.againSeconds);
    png.push_back(run.pngSeconds);
    svg.push_back(run.svgSeconds);
  }
  Figures median = runs.front();
  median.collectSeconds = middle(collect);
  median.renderSeconds = middle(render);
  median.againSeconds = middle(again);
  median.pngSeconds = middle(png);
  median.svgSeconds = middle(svg);
  peakKiB = middle(peaks);
  return median;
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

int main() {
  constexpr int kRuns = 3;
  const ScratchFolder folder;
  std::printf("medians of %d runs\n", kRuns);
  std::printf("%-11s %-8s %10s %10s %10s %10s %10s %10s %10s %12s\n", "placements", "view",
              "collect s", "image s", "again s", "png s", "svg s", "total s", "held KiB",
              "peak RSS MiB");
  int status = 0;
  for (const int64_t placements :
       {int64_t{0}, int64_t{20000}, int64_t{1000000}, int64_t{10000000}}) {
    std::vector<Figures> runs;
    std::vector<long> peaks;
    for (int run = 0; run < kRuns; ++run) {
      Figures figures;
      long peakKiB = 0;
      if (!MeasureApart(placements, folder.Path(), figures, peakKiB)) break;
      runs.push_back(figures);
      peaks.push_back(peakKiB);
    }
    if (runs.size() != kRuns) {
      std::fprintf(stderr, "the picture of %lld placements failed\n",
                   static_cast<long long>(placements));
      status = 1;
      continue;
    }
    long peakKiB = 0;
    const Figures figures = Median(runs, peakKiB, peaks);
    std::printf("%-11lld %-8s %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f %10zu %12.1f\n",
                static_cast<long long>(placements), figures.density ? "density" : "marks",
                figures.collectSeconds, figures.renderSeconds, figures.againSeconds,
                figures.pngSeconds, figures.svgSeconds,
                figures.collectSeconds + figures.renderSeconds, figures.heldBytes / 1024,
                peakKiB / 1024.0);
  }
  return status;
}
