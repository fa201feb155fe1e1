#pragma once

#include <string>
#include <vector>

namespace tavrine {

// How the logic's byte texts show in a window, and how much of them a read of a given capacity
// keeps: the same for every window backend.

struct ShownCase {
  const char* bytes;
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
      {"\xF0\x9F\x9A\x97 \xE2\x82\xAC", u"\U0001F697 \u20AC"},
      // Not UTF-8: one character per byte.
      {"Fahrzeug\xE9", u"Fahrzeug\u00E9"},
      {"Caf\xE9 \xA9 \xFF", u"Caf\u00E9 \u00A9 \u00FF"},
      {"\xC3\xA9 then \xE9", u"\u00C3\u00A9 then \u00E9"},
      {"overlong \xC0\xAF", u"overlong \u00C0\u00AF"},
      {"surrogate \xED\xA0\x80", u"surrogate \u00ED\u00A0\u0080"},
  };
  return cases;
}

struct CapacityCase {
  std::string bytes;
  int capacity;
  std::string expected;
};

inline const std::vector<CapacityCase>& CapacityCases() {
  static const std::string seventy(70, 'n');
  static const std::vector<CapacityCase> cases = {
      {"1234567890123456789012345", 20, "1234567890123456789"},
      {seventy, 60, seventy.substr(0, 59)},
      {"short", 40, "short"},
      {"abc", 1, ""},
      {"abc", 0, ""},
      {"Fahrzeug\xC3\xA9", 11, "Fahrzeug\xC3\xA9"},
      {"Fahrzeug\xC3\xA9", 10, "Fahrzeug"},
      {"\xC3\xA9", 2, ""},
      {"ab\xF0\x9F\x9A\x97", 7, "ab\xF0\x9F\x9A\x97"},
      {"ab\xF0\x9F\x9A\x97", 6, "ab"},
      {"ab\xF0\x9F\x9A\x97", 4, "ab"},
      {"ab\xE2\x82\xAC"
       "cd",
       5, "ab"},
      {"ab\xE2\x82\xAC"
       "cd",
       6, "ab\xE2\x82\xAC"},
      // Latin-1 bytes are characters of their own.
      {"Caf\xE9\xA9", 5, "Caf\xE9"},
      {"Caf\xE9\xA9", 4, "Caf"},
  };
  return cases;
}

}  // namespace tavrine
