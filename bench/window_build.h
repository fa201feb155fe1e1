#pragma once

#include <cstdint>
#include <string>

namespace tavrine {

// Child runs of the Build SQL benchmark that need the real Qt window (offscreen): SELECT of
// dist.sqf in `directory`, a vehicle count, then Build SQL through the dialog logic with its
// message list and progress dialog. Each prints its figures on one line.

// Prints the seconds that Build SQL took, by the wall clock and in processor time.
int ChildWindowBuild(int argc, char* argv[], const std::string& directory, int32_t vehicles);
// Presses Cancel in the progress dialog one second after it shows. Prints the seconds from
// pressing Build SQL until the progress dialog showed, and from pressing Cancel until Build SQL
// returned.
int ChildWindowCancel(int argc, char* argv[], const std::string& directory, int32_t vehicles);

}  // namespace tavrine
