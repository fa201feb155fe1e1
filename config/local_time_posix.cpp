/*
 * Converts through localtime_r, which fills the caller's tm, not a shared static one.
 */
#include "config/local_time.h"

bool ToLocalTime(std::time_t time, std::tm& local) {
  return localtime_r(&time, &local) != nullptr;
}
