#pragma once

namespace tavrine {

// The controls of the main form, by id.
namespace ControlId {
inline constexpr int kDone = 1;
inline constexpr int kMessages = 1000;
inline constexpr int kSelect = 1001;
inline constexpr int kDistributionPath = 1002;
inline constexpr int kClearAndReset = 1003;
inline constexpr int kVehicleCount = 1004;
inline constexpr int kBuildSql = 1005;
inline constexpr int kOutputFileName = 1006;
inline constexpr int kXMin = 1007;
inline constexpr int kXMax = 1008;
inline constexpr int kYMin = 1009;
inline constexpr int kYMax = 1010;
inline constexpr int kStartingObjectId = 1011;
inline constexpr int kNoFuel = 1012;
inline constexpr int kRandomFuel = 1013;
inline constexpr int kFullFuel = 1014;
inline constexpr int kObjectUidDigits = 1015;
inline constexpr int kRandomDamage = 1016;
inline constexpr int kFuelMin = 1017;
inline constexpr int kFuelMax = 1018;
inline constexpr int kNotDamaged = 1019;
inline constexpr int kDamageMin = 1020;
inline constexpr int kDamageMax = 1021;
inline constexpr int kResetRanges = 1022;
inline constexpr int kPlus = 1023;
inline constexpr int kMinus = 1024;
// Beyond the original form: opens the map picture of the last build.
inline constexpr int kShowMap = 1025;
}  // namespace ControlId

}  // namespace tavrine
