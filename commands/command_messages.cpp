/*
 * Turns the figures, names and paths that commands pass in into finished lines, each with its
 * kind. Functions that return a Message go through Report or Error, which set that kind; the lines
 * written for a row instead fill a Message the caller owns, through MakeRowLine, so that its text
 * buffer can serve again. Nothing here appends to a list, keeps state or checks the figures: the
 * caller decides when a line applies and hands it to its sink.
 */
#include "commands/command_messages.h"

#include "config/text_conversion.h"

namespace tavrine {

namespace CommandMessage {

namespace {

// Takes the text by value and moves it on, as Error does, so a string built in the call is not
// copied.
Message Report(std::string text) {
  return {MessageKind::kReport, std::move(text)};
}

Message Error(std::string text) {
  return {MessageKind::kError, std::move(text)};
}

// Fills a message kept from row to row: assign replaces the old text but can use its buffer again.
// The kind is set each time, so a message that last carried another kind does not keep it. None of
// the three views may point into message.text, which is overwritten before name and after are
// read.
void MakeRowLine(Message& message, MessageKind kind, std::string_view before, std::string_view name,
                 std::string_view after) {
  message.kind = kind;
  message.text.assign(before);
  message.text += name;
  message.text += after;
}

}  // namespace

Message ConfigurationUnusable() {
  return Error("Error locating or opening configuration data: cannot run.");
}

Message LocationRange() {
  return Error("Error reading configuration data: location range error.");
}

Message OuidRange() {
  return Error("Error reading configuration data: OUID character range error.");
}

Message SliderRange() {
  return Error("Error reading configuration data: Damage/Fuel range slider defaults range.");
}

Message SettingRange(std::string_view key) {
  return Error("Error reading configuration data: " + std::string(key) + " range error.");
}

Message WaterTypesSetting() {
  return Error(
      "Error reading configuration data: WATER_TYPES is not a list of four-character TYPE names.");
}

Message SpacingSetting() {
  return Error(
      "Error reading configuration data: MIN_VEHICLE_SPACING is not a number of 0 or more.");
}

// The bounds are fixed in the wording, as are those of WorldFilesSetting and the 4095 of
// OverrideLineTooLong, so a change to such a limit needs a change to its line too.
Message ZonesSetting() {
  return Error("Error reading configuration data: MAP_ZONES is not a whole number from 0 to 64.");
}

Message WorldFilesSetting() {
  return Error("Error reading configuration data: WORLD_FILES is not a whole number from 0 to 64.");
}

Message NotAZone(std::string_view key) {
  // The key is copied into a std::string first because a string_view cannot be joined to a literal
  // with +.
  return Error("Error reading configuration data: " + std::string(key) +
               " is not a zone: <name> , <#RRGGBB> , <land|water> , <shared|reserved> , <TYPE> "
               "<TYPE> ...");
}

Message TypeLimitsSetting() {
  return Error(
      "Error reading configuration data: TYPE_LIMITS is not a list of <TYPE>=<most> joined by "
      "commas, each TYPE once.");
}

Message CountsSetting() {
  return Error(
      "Error reading configuration data: DISTRIBUTION_COUNTS is none of WEIGHTS, LIMITS and "
      "TOP_UP.");
}

// Gives no cause of its own, so it needs a line before it that does: ReportConfigLoad puts it
// after OverrideIsDefaults.
Message SettingsCannotRun() {
  return Error("Error reading configuration data: cannot run.");
}

Message OverrideIsDefaults() {
  return Error(
      "Error reading configuration data: PROGRAM_CONFIG_FILE_NAME names the defaults file.");
}

Message OverrideLineTooLong(const std::string& path, int64_t lineNumber) {
  return Error("Settings line ignored, longer than 4095 characters once rewritten: " + path +
               " line " + IntToText(lineNumber));
}

Message OverrideLineEqualsInKey(const std::string& path, int64_t lineNumber) {
  return Error("Settings line ignored, \"=\" inside its key: " + path + " line " +
               IntToText(lineNumber));
}

// Returns bare text rather than a Message, since it is not meant for the message list; the
// program's name at the front tells the reader where the line comes from.
std::string OverrideNotRewritten(const std::string& path) {
  return "Tavrine: the override file could not be rewritten and stays as it was: " + path;
}

Message AbortReadingDistribution() {
  return Error("Abort reading dynamic vehicle type distribution file.");
}

Message ErrorReadingDistribution() {
  return Error("Error reading dynamic vehicle type distribution file.");
}

// The leading space sets the reader's own text in, as a detail of an error line, and errorText
// goes in unchanged.
Message DistributionReaderReports(const std::string& errorText) {
  return Error(" Reader reports: " + errorText);
}

Message DistributionRead(int32_t lines) {
  return Report("Success reading " + IntToText(lines) +
                " vehicle data lines in type distribution file.");
}

Message ErrorReadingSpec() {
  return Error("Error reading vehicle spec file.");
}

Message SpecReaderReports(const std::string& errorText) {
  return Error(" Spec Reader reports: " + errorText);
}

Message BlankLine() {
  return Report(" ");
}

Message CompletedLoadingSpec() {
  return Report("Completed loading vehicle specification file.");
}

Message SpecRead(int64_t vehicles, int64_t types) {
  return Report("Success reading " + IntToText(vehicles) + " vehicles of " + IntToText(types) +
                " types.");
}

Message VerificationCannotFind(const std::string& className) {
  return Error("  Verification error -- cannot find " + className + " in vehicle spec data.");
}

Message VerificationAborting() {
  return Error("Data verifcation error -- aborting.");
}

Message CompletedVerifying() {
  return Report("Completed verifying each distribution vehicle in spec data.");
}

void MakeZeroDamage(Message& message, std::string_view className) {
  MakeRowLine(message, MessageKind::kError, "Cannot find TYPE for vehicle ", className,
              " -- defaulting to zero damage.");
}

void MakeZeroFuel(Message& message, std::string_view className) {
  MakeRowLine(message, MessageKind::kError, "Cannot find TYPE for vehicle ", className,
              " -- defaulting to zero fuel.");
}

// MakeRowLine joins three parts, so the placement is added as a fourth once it returns. The
// placement must not point into message.text either, because that text has been replaced by then.
void MakeSpawning(Message& message, std::string_view className, std::string_view placement) {
  MakeRowLine(message, MessageKind::kRowProgress, "    Spawning ", className, " at ");
  message.text += placement;
}

// The count is what WriteSqlFile returned, so after a top-up it is the reduced number, not the one
// asked for. RunBuildSql appends this line only once Close has succeeded; RunBuildSqlInto appends
// it while the caller still has the writer to close.
Message Spawned(int32_t vehicles) {
  return Report("Spawned " + IntToText(vehicles) + " vehicles.");
}

Message ErrorWritingSql(const std::string& outputName, const std::string& reason) {
  const std::string line = "Error writing SQL file " + outputName + " -- nothing was written";
  // An empty reason ends the sentence right after "nothing was written", so no colon is left with
  // nothing behind it.
  return Error(reason.empty() ? line + "." : line + ": " + reason + ".");
}

// A report, where StoppedWritingSql is an error: here the listener answered "stop", while there
// the vehicles could not be placed. In both cases the build abandons the writer before it appends
// the line.
Message CancelledWritingSql(const std::string& outputName) {
  return Report("Cancelled writing SQL file " + outputName + " -- nothing was written.");
}

// ChooseClassDraw calls this only for a capacity of 0 or more that is below the vehicle count; a
// negative capacity does not stop the build there, so it never reaches this text.
Message TooManyForLimits(int32_t vehicles, int64_t most) {
  return Error("Too many vehicles for the limits: " + IntToText(vehicles) +
               " vehicles, and the limits allow at most " + IntToText(most) + ".");
}

Message NoClassLeft(int64_t vehicle, int32_t vehicleCount) {
  return Error("No class left to draw for vehicle " + IntToText(vehicle) + " of " +
               IntToText(vehicleCount) +
               ": every class has reached its limit or found its spots taken.");
}

Message WorldHolds(const WorldSummary& summary) {
  std::string text = "The world holds " + IntToText(summary.objects) +
                     (summary.objects == 1 ? " object in " : " objects in ") +
                     IntToText(static_cast<int64_t>(summary.files)) +
                     (summary.files == 1 ? " file" : " files");
  // The ID range needs both ends, as each is dereferenced, and is left out when either is unset.
  // With one object in one file and both ends at 7, the line reads "The world holds 1 object in 1
  // file, object IDs 7 to 7, and ...".
  if (summary.lowestId && summary.highestId) {
    text += ", object IDs " + IntToText(*summary.lowestId) + " to " + IntToText(*summary.highestId);
  }
  text += ", and " + IntToText(static_cast<int64_t>(summary.distributionClassesHeld)) +
          " of the distribution's " + IntToText(static_cast<int64_t>(summary.distributionClasses)) +
          " classes.";
  return Report(std::move(text));
}

// The missing count fills two places, the lack and the number written, so the line holds only for
// a build that writes exactly that many.
Message TopUpWritesWhatIsMissing(int32_t asked, int64_t missing) {
  return Report("Top-up: the world lacks " + IntToText(missing) +
                " vehicles of the distribution's counts; " + IntToText(missing) +
                " are written, not the " + IntToText(asked) + " asked for.");
}

// A report, not an error, although the build then returns false: the world already has what the
// distribution asks for.
Message NothingMissing() {
  return Report(
      "Top-up: the world lacks no vehicle of the distribution's counts; no file is written.");
}

Message TooFewUids(int32_t vehicles, int32_t digits, int64_t free) {
  return Error("Too many vehicles for the object UID digits: " + IntToText(vehicles) +
               " vehicles, and " + IntToText(digits) + " digits leave " + IntToText(free) +
               " object UIDs free; more digits give more.");
}

// The wording arrives complete; only the error kind is added.
Message IdInWorld(const std::string& text) {
  return Error(text);
}

Message StoppedWritingSql(const std::string& outputName) {
  return Error("Stopped writing SQL file " + outputName + " -- nothing was written.");
}

}  // namespace CommandMessage

}  // namespace tavrine
