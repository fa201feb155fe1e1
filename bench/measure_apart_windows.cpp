// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include "bench/picture_figures.h"

namespace tavrine {

bool MeasureApart(int64_t placements, const std::string& folder, Figures& figures, long& peakKiB) {
  figures = MeasurePicture(placements, folder);
  // Read after the measurement so that its peak is included. PeakWorkingSetSize is in bytes, hence
  // the division by 1024 for KiB.
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return false;
  peakKiB = static_cast<long>(counters.PeakWorkingSetSize / 1024);
  return figures.ok;
}

}  // namespace tavrine
