#pragma once

#include <string>
#include <vector>

namespace tavrine {

// Texts in UTF-8 as they cross the window seam, how a window shows them, and how much of them
// a read of a given capacity keeps: the same for every window.

struct ShownCase {
  const char* utf8;
  std::u16string shown;
};

inline const std::vector<ShownCase>& ShownCases() {
  static const std::vector<ShownCase> cases = {
      {"tavrine_spawn", u"tavrine_spawn"},
      {"/home/op/Fahrzeug\xC3\xA9/dynamic_vehicles.sqf",
       u"/home/op/Fahrzeug\u00E9/dynamic_vehicles.sqf"},
      {"C:\\Users\\J\xC3\xBCrgen\\Fahrzeuge \xE2\x80\x93 \xC3\x9C"
       "bersicht\\fleet.sqf",
       u"C:\\Users\\J\u00FCrgen\\Fahrzeuge \u2013 \u00DCbersicht\\fleet.sqf"},
      {"\xF0\x9F\x9A\x97 \xE2\x82\xAC \xE8\xBB\x8A\xE4\xB8\xA1", u"\U0001F697 \u20AC \u8ECA\u4E21"},
  };
  return cases;
}

struct CapacityCase {
  std::string utf8;
  int capacity;
  std::string expected;
};

// Capacities count characters, whatever their length in UTF-8 or UTF-16.
inline const std::vector<CapacityCase>& CapacityCases() {
  static const std::string seventy(70, 'n');
  static const std::string sixtyAcute = [] {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "\xC3\xA9";
    return text;
  }();
  static const std::vector<CapacityCase> cases = {
      {"1234567890123456789012345", 20, "1234567890123456789"},
      {seventy, 60, seventy.substr(0, 59)},
      {"short", 40, "short"},
      {"abc", 1, ""},
      {"abc", 0, ""},
      {"Fahrzeug\xC3\xA9", 10, "Fahrzeug\xC3\xA9"},
      {"Fahrzeug\xC3\xA9", 9, "Fahrzeug"},
      {"\xC3\xA9", 2, "\xC3\xA9"},
      {"\xC3\xA9", 1, ""},
      {"ab\xF0\x9F\x9A\x97", 4, "ab\xF0\x9F\x9A\x97"},
      {"ab\xF0\x9F\x9A\x97", 3, "ab"},
      {"ab\xE2\x82\xAC"
       "cd",
       4, "ab\xE2\x82\xAC"},
      {"ab\xE2\x82\xAC"
       "cd",
       3, "ab"},
      {sixtyAcute, 60, sixtyAcute.substr(0, 118)},
  };
  return cases;
}

}  // namespace tavrine
