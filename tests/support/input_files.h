#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrine {

// A type distribution file of these classes with their counts (CR LF line ends).
std::string DistributionText(const std::vector<std::pair<std::string, int>>& entries);
// A type distribution file around data lines given as they stand (LF line ends).
std::string DistributionOf(std::string_view dataLines);
// A vehicle spec file of one TYPE, CAR1, with these feature lines, and the classes Car_A and
// Truck_B of that TYPE (LF line ends).
std::string SpecOf(std::string_view featureLines);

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

}  // namespace tavrine
