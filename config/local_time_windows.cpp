/*
 * Converts through localtime_s, which takes the result first and returns zero on success.
 */
#include "config/local_time.h"

namespace tavrine {

bool ToLocalTime(std::time_t time, std::tm& local) {
  return localtime_s(&local, &time) == 0;
}

}  // namespace tavrine
