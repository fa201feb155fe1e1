#pragma once

#include <cstdint>
#include <string>

namespace tavrine {

// What the progress dialog of a long build says and shows, alike in every window backend.

// "Writing SQL rows: <done> of <total>".
std::string ProgressText(int64_t done, int64_t total);
// A progress bar's range is an int; larger totals are shown in proportion.
int32_t ProgressBarValue(int64_t value, int64_t total);

}  // namespace tavrine
