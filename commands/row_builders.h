#pragma once

#include <cstdint>
#include <string>

// The rectangle in which vehicles are placed.
struct MapRange {
  float xMin = 0.0f;
  float xMax = 0.0f;
  float yMin = 0.0f;
  float yMax = 0.0f;
};

// `digits` decimal digits, one draw each (none for a count of 0 or less).
std::string MakeObjectUid(int32_t digits, int32_t& state);
// "'[direction,[x,y,0.0]]', ": three draws, in the order direction, x, y.
std::string MakePlacement(const MapRange& range, int32_t& state);
// The same two texts appended to a row under construction, without a string of their own.
void AppendObjectUid(std::string& out, int32_t digits, int32_t& state);
void AppendPlacement(std::string& out, const MapRange& range, int32_t& state);
// "'YYYY-MM-DD hh:mm:ss', " of the current local time ("'', " when it cannot be had).
std::string MakeTimeStamp();
