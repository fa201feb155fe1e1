#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrine {

struct Figures {
  double collectSeconds = 0.0;
  double renderSeconds = 0.0;
  double againSeconds = 0.0;
  double pngSeconds = 0.0;
  double svgSeconds = 0.0;
  std::size_t heldBytes = 0;
  bool density = false;
  bool ok = false;
};

// Collects and draws the picture of `placements` placements, writing its files into `folder`
// (which ends in a separator).
Figures MeasurePicture(int64_t placements, const std::string& folder);

// MeasurePicture kept apart from the other counts where the system allows: in a child process
// on Linux, whose peak resident memory is then its own; in this process on Windows, whose peak
// working set is the highest so far. False when the measurement failed.
bool MeasureApart(int64_t placements, const std::string& folder, Figures& figures, long& peakKiB);

}  // namespace tavrine
