#pragma once

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/pinned_clock.h"

// 2014-08-26 09:05:03, a Tuesday: the clock that the command tests run on, so that the seed
// derived from it and every draw after it are the same on each run.
inline std::tm PinnedLocalTime() {
  return LocalTime(2014, 8, 26, 9, 5, 3, 3);
}

// Three TYPEs for three vehicles. CAR1 has a feature that always comes out as zero (Horn) and
// one whose name holds a blank; VAN1 a feature whose name holds a single quote; BIKE is a bike
// whose one feature never comes out as zero.
inline constexpr char kSpecText[] =
    "SECTION , TYPES\r\n"
    "TYPE , CAR1\r\n"
    "Engine, 0.0, 1.0\r\n"
    "\"Fuel tank\", 0.0, 0.8\r\n"
    "Horn, 0.0, 0.0\r\n"
    "TYPE , END\r\n"
    "TYPE , VAN1\r\n"
    "Door'L, 0.1, 0.5\r\n"
    "Engine, 0.0, 1.0\r\n"
    "TYPE , END\r\n"
    "TYPE , BIKE\r\n"
    "Engine, 0.2, 0.9\r\n"
    "TYPE , END\r\n"
    "SECTION , END\r\n"
    "SECTION , VEHICLES\r\n"
    "Car_A , CAR1\r\n"
    "O'Hara_Van , VAN1\r\n"
    "Bike_C , BIKE\r\n"
    "SECTION , END\r\n";

// A distribution file of these classes with their counts.
inline std::string DistributionText(const std::vector<std::pair<std::string, int>>& entries) {
  std::string text = "dynamic_vehicles = [\r\n";
  for (const auto& [name, count] : entries) {
    text += "[\"" + name + "\"," + std::to_string(count) + "],\r\n";
  }
  return text + "];\r\n";
}
