#pragma once

#include <ctime>
#include <memory>
#include <optional>

#include "config/local_clock.h"

namespace tavrine {

// A local clock that stands still at the time it is set to; the sources it hands out follow
// every later Set.
class PinnedClock {
 public:
  explicit PinnedClock(std::optional<std::tm> time)
      : time_(std::make_shared<std::optional<std::tm>>(time)) {}

  void Set(std::optional<std::tm> time) { *time_ = time; }
  LocalTimeSource Source() const {
    return [time = time_] { return *time; };
  }

 private:
  std::shared_ptr<std::optional<std::tm>> time_;
};

// A calendar time as the local time conversion gives it (month 1 to 12, weekday 1 = Sunday).
inline std::tm LocalTime(int year, int month, int day, int hour, int minute, int second,
                         int weekday) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  time.tm_wday = weekday - 1;
  return time;
}

// 13:45:30 on Tuesday 26 August 2014.
inline std::tm TuesdayAfternoon() {
  return LocalTime(2014, 8, 26, 13, 45, 30, 3);
}

// 09:05:03 on Tuesday 26 August 2014: the clock that the command and front-end tests run on, so
// that the seed taken from it and every draw after it are the same on each run.
inline std::tm PinnedLocalTime() {
  return LocalTime(2014, 8, 26, 9, 5, 3, 3);
}
// The same time as the rows and tavrine-cli's --time write it.
inline constexpr const char* kPinnedLocalTimeText = "2014-08-26 09:05:03";

}  // namespace tavrine
