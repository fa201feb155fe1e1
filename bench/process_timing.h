#pragma once

#include <vector>

namespace tavrine {

// Figures of the benchmarks that time whole builds inside their own process.

// Processor time of this process, user and system: unlike the wall clock it leaves out waiting
// for the disk and for other processes on a busy machine.
double CpuSeconds();
// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

}  // namespace tavrine
