/*
 * Builds small distribution and spec files as strings, wrapping the caller's entries or lines in
 * fixed text.
 */
#include "tests/support/input_files.h"

namespace tavrine {

std::string DistributionText(const std::vector<std::pair<std::string, int>>& entries) {
  std::string text = "dynamic_vehicles = [\r\n";
  for (const auto& [name, count] : entries) {
    text += "[\"" + name + "\"," + std::to_string(count) + "],\r\n";
  }
  return text + "];\r\n";
}

std::string DistributionOf(std::string_view dataLines) {
  return "DynamicVehicles = [\n" + std::string(dataLines) + "];\n";
}

// The last feature line must bring its own line end, or `TYPE , END` is joined onto it.
std::string SpecOf(std::string_view featureLines) {
  return "SECTION , TYPES\nTYPE , CAR1\n" + std::string(featureLines) +
         "TYPE , END\nSECTION , END\nSECTION , VEHICLES\nCar_A , CAR1\nTruck_B , CAR1\n"
         "SECTION , END\n";
}

}  // namespace tavrine
