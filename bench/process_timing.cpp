/*
 * Reads the processor clock and reduces repeated timings to a median, which a single slow run
 * hardly moves.
 */
#include "bench/process_timing.h"

#include <time.h>

#include <algorithm>
#include <cstddef>

namespace tavrine {

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // For 1, 2, 3, 4 the count is 4, so the values at indexes 1 and 2 give 2.5.
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace tavrine
