/*
 * Words a row count for the operator and scales it to the int range of a progress bar.
 */
#include "app/platform/progress_text.h"

#include <limits>

#include "config/text_conversion.h"

namespace tavrine {

std::string ProgressText(int64_t done, int64_t total) {
  std::string text = "Writing SQL rows: ";
  AppendIntText(text, done);
  text += " of ";
  AppendIntText(text, total);
  return text;
}

int32_t ProgressBarValue(int64_t value, int64_t total) {
  constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
  if (total <= kLargest) return static_cast<int32_t>(value);
  // With total 4294967294, a value of 2147483647 gives 0.5 * 2147483647, cut to 1073741823; value
  // equal to total gives the largest int.
  return static_cast<int32_t>(static_cast<double>(value) / static_cast<double>(total) *
                              static_cast<double>(kLargest));
}

}  // namespace tavrine
