// Runs SELECT and Build SQL in a module directory that holds the sample settings and data, on a
// pinned clock, and writes beside the SQL file what the database must give back for each row:
//   object_id, object_uid, class_name, created_at, last_updated, worldspace, hitpoints, fuel
// tab-separated, string columns as stored (quotes off, doubled quotes single), the UID as the
// number it is written as, the fuel with five decimals. Prints the path of the SQL file.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "commands/build_sql_command.h"
#include "commands/select_command.h"
#include "config/config_store.h"
#include "config/local_clock.h"
#include "tests/commands/sql_row.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "write_sample_sql: %s\n", why.c_str());
  return 1;
}

std::string WithoutQuotes(const std::string& quoted) {
  return quoted.substr(1, quoted.size() - 2);
}

std::string SingleQuotes(const std::string& doubled) {
  std::string text;
  for (std::size_t i = 0; i < doubled.size(); ++i) {
    text.push_back(doubled[i]);
    if (doubled[i] == '\'') ++i;
  }
  return text;
}

// The digits as the unquoted number the database reads: leading zeros gone.
std::string AsNumber(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

std::string FiveDecimals(std::string fuel) {
  const std::size_t decimals = fuel.size() - fuel.find('.') - 1;
  return fuel.append(5 - decimals, '0');
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: write_sample_sql <module directory/> <vehicles> <expected>");
  const std::string moduleDirectory = argv[1];
  const int32_t vehicleCount = std::stoi(argv[2]);
  OverrideLocalTimeSource([] {
    std::tm time{};
    time.tm_year = 2014 - 1900;
    time.tm_mon = 7;
    time.tm_mday = 26;
    time.tm_hour = 13;
    time.tm_min = 45;
    time.tm_sec = 30;
    time.tm_wday = 2;
    return std::optional<std::tm>(time);
  });

  const ConfigStore config(moduleDirectory + "Tavrine.defaults");
  if (!config.DefaultsLoaded() || !config.OverridesLoaded()) return Fail("settings did not load");
  std::vector<std::string> messages;
  const MessageSink sink = [&messages](const std::string& line) { messages.push_back(line); };
  const CommandContext context{config, moduleDirectory, sink};

  TypeDistribution distribution;
  VehicleSpecData specData;
  const std::string distributionPath = moduleDirectory + "dynamic_vehicles.sqf";
  const SelectResult selected = RunSelect(
      context, [&](const std::string&, const std::string&) { return distributionPath; },
      distribution, specData);
  if (!selected.completed) return Fail("SELECT did not complete: " + messages.back());

  // The form as the settings start it, with random fuel and random damage over the whole scale.
  BuildSqlForm form;
  form.vehicleCount = vehicleCount;
  form.startingObjectId = 1;
  form.objectUidDigits = config.GetInt("DEFAULT_OUID_DIGITS", -999909);
  form.fuelMode = kFuelRandom;
  form.damageMode = kDamageRandom;
  form.fuelMinimum = config.GetInt("SCALE_VALUES_MIN", -999909);
  form.fuelMaximum = config.GetInt("SCALE_VALUES_MAX", -999909);
  form.damageMinimum = form.fuelMinimum;
  form.damageMaximum = form.fuelMaximum;
  form.scaleValuesMax = form.fuelMaximum;
  form.mapRange = {config.GetReal("MAP_X_MIN", -990999.0f), config.GetReal("MAP_X_MAX", -990999.0f),
                   config.GetReal("MAP_Y_MIN", -990999.0f),
                   config.GetReal("MAP_Y_MAX", -990999.0f)};
  form.outputFileName = config.GetText("DEFAULT_OUTPUT_FILENAME");
  int32_t state = selected.commandRandomState;
  messages.clear();
  if (!RunBuildSql(context, form, distribution, specData, state)) return Fail(messages.back());

  const std::string sqlPath = moduleDirectory + form.outputFileName + ".sql";
  std::ifstream sql(sqlPath, std::ios::binary);
  std::ofstream expected(argv[3], std::ios::binary);
  std::string line;
  int32_t rows = 0;
  bool quoteSeen = false;
  while (std::getline(sql, line)) {
    if (line.empty() || line.back() != '\r') return Fail("line without CR LF: " + line);
    line.pop_back();
    const std::optional<SqlRow> row = ParseSqlRow(line);
    if (!row) continue;  // an opening or closing line
    const std::string className = SingleQuotes(row->quotedClass);
    // Row r's message: the class as it is, and the placement as written.
    if (messages.at(static_cast<std::size_t>(rows) + 1) !=
        "    Spawning " + className + " at " + row->placement + ", ") {
      return Fail("row and message disagree: " + line);
    }
    quoteSeen = quoteSeen || className.find('\'') != std::string::npos;
    expected << row->id << '\t' << AsNumber(row->uid) << '\t' << className << '\t' << row->stamp
             << '\t' << row->secondStamp << '\t' << WithoutQuotes(row->placement) << '\t'
             << SingleQuotes(WithoutQuotes(row->damage)) << '\t' << FiveDecimals(row->fuel) << '\n';
    ++rows;
  }
  if (rows != vehicleCount) return Fail("row count " + std::to_string(rows));
  if (!quoteSeen) return Fail("no class with a single quote was drawn; raise the count");
  std::printf("%s\n", sqlPath.c_str());
  return 0;
}
