#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/message.h"
#include "world/world.h"

namespace tavrine {

// Every line that the settings check, SELECT and Build SQL add to the message list, in one place:
// one function per line, with its whole text.
namespace CommandMessage {

// Settings
Message ConfigurationUnusable();
Message LocationRange();
Message OuidRange();
Message SliderRange();
// A setting outside its range.
Message SettingRange(std::string_view key);
Message WaterTypesSetting();
Message SpacingSetting();
Message ZonesSetting();
Message WorldFilesSetting();
// A MAP_ZONE_ key, with its number, that does not read as a zone.
Message NotAZone(std::string_view key);
Message TypeLimitsSetting();
Message CountsSetting();
Message SettingsCannotRun();
Message OverrideIsDefaults();
// An override line left out.
Message OverrideLineTooLong(const std::string& path, int64_t lineNumber);
Message OverrideLineEqualsInKey(const std::string& path, int64_t lineNumber);
// On standard error when the window is gone.
std::string OverrideNotRewritten(const std::string& path);

// SELECT
Message AbortReadingDistribution();
Message ErrorReadingDistribution();
Message DistributionReaderReports(const std::string& errorText);
Message DistributionRead(int32_t lines);
Message ErrorReadingSpec();
Message SpecReaderReports(const std::string& errorText);
Message BlankLine();
Message CompletedLoadingSpec();
Message SpecRead(int64_t vehicles, int64_t types);
Message VerificationCannotFind(const std::string& className);
Message VerificationAborting();
Message CompletedVerifying();

// Build SQL. The lines of a row are made into a message that the build keeps for every row.
void MakeZeroDamage(Message& message, std::string_view className);
void MakeZeroFuel(Message& message, std::string_view className);
void MakeSpawning(Message& message, std::string_view className, std::string_view placement);
Message Spawned(int32_t vehicles);
// Ends with the system's reason, when it gave one: "... -- nothing was written: File too large."
Message ErrorWritingSql(const std::string& outputName, const std::string& reason);
Message CancelledWritingSql(const std::string& outputName);
// "Too many vehicles for the limits: 400 vehicles, and the limits allow at most 120." Before the
// first row, when the TYPE limits, the counts as limits and the spots hold fewer vehicles.
Message TooManyForLimits(int32_t vehicles, int64_t most);
// "No class left to draw for vehicle 118 of 120: every class has reached its limit or found its
// spots taken." Spots that several TYPEs share can close a TYPE before the limits say.
Message NoClassLeft(int64_t vehicle, int32_t vehicleCount);
// "The world holds 300 objects in 2 files, object IDs 1 to 5300, and 4 of the distribution's 6
// classes." Before the rows of a build with world files.
Message WorldHolds(const WorldSummary& summary);
// "Top-up: the world lacks 40 vehicles of the distribution's counts; 40 are written, not the 100
// asked for." When fewer are missing than the vehicle count asks for.
Message TopUpWritesWhatIsMissing(int32_t asked, int64_t missing);
// "Top-up: the world lacks no vehicle of the distribution's counts; no file is written."
Message NothingMissing();
// "Too many vehicles for the object UID digits: 6000 vehicles, and 4 digits leave 5000 object
// UIDs free; more digits give more."
Message TooFewUids(int32_t vehicles, int32_t digits, int64_t free);
// An object ID of the build that the world holds (world_messages's text).
Message IdInWorld(const std::string& text);
// After the line that says why the vehicles cannot be placed.
Message StoppedWritingSql(const std::string& outputName);

}  // namespace CommandMessage

}  // namespace tavrine
