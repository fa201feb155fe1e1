// Drives the dialog on the in-memory window, in a module directory that holds the sample settings
// and data, on a pinned clock: SELECT, a vehicle count, Build SQL. Then it writes what the
// database must give back for each row:
//   object_id, object_uid, class_name, created_at, last_updated, worldspace, hitpoints, fuel
// tab-separated, string columns as stored (quotes off, doubled quotes single), the UID as the
// number it is written as, the fuel with five decimals. Prints the path of the SQL file.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/control_ids.h"
#include "app/tavrine_dlg.h"
#include "tests/commands/sql_row.h"
#include "tests/support/fake_dialog_window.h"
#include "tests/support/pinned_clock.h"

namespace tavrine {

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

}  // namespace tavrine

using namespace tavrine;

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: write_sample_sql <module directory/> <vehicles> <expected>");
  const std::string moduleDirectory = argv[1];
  const std::string vehicleCount = argv[2];
  const PinnedClock clock(PinnedLocalTime());

  // The operator: start, SELECT the sample distribution, type a count, random fuel and damage
  // over the sliders' whole scale as the form starts them, Build SQL.
  FakeDialogWindow window;
  CTavrineDlg dialog(window, {moduleDirectory, clock.Source()});
  window.Attach(dialog);
  dialog.OnInitDialog();
  window.QueueChooserAnswer(moduleDirectory + "dynamic_vehicles.sqf");
  if (!window.Click(ControlId::kSelect) || !window.Type(ControlId::kVehicleCount, vehicleCount) ||
      !window.Click(ControlId::kRandomFuel) || !window.Click(ControlId::kRandomDamage) ||
      !window.Click(ControlId::kBuildSql)) {
    const std::vector<std::string> lines = window.Lines(ControlId::kMessages);
    return Fail("the form did not open: " + (lines.empty() ? std::string() : lines.back()));
  }
  const std::vector<std::string> messages = window.Lines(ControlId::kMessages);
  if (messages.back() != "Spawned " + vehicleCount + " vehicles.") return Fail(messages.back());
  // The row messages follow the blank line that Build SQL starts with.
  const std::size_t firstRowMessage = messages.size() - 1 - std::stoul(vehicleCount);

  const std::string sqlPath = moduleDirectory + dialog.Form().outputFileName + ".sql";
  std::ifstream sql(sqlPath, std::ios::binary);
  std::ofstream expected(argv[3], std::ios::binary);
  std::string line;
  std::size_t rows = 0;
  bool quoteSeen = false;
  while (std::getline(sql, line)) {
    if (line.empty() || line.back() != '\r') return Fail("line without CR LF: " + line);
    line.pop_back();
    const std::optional<SqlRow> row = ParseSqlRow(line);
    if (!row) continue;  // an opening or closing line
    const std::string className = SingleQuotes(row->quotedClass);
    // Row r's message: the class as it is, and the placement as written.
    if (messages.at(firstRowMessage + rows) !=
        "    Spawning " + className + " at " + row->placement + ", ") {
      return Fail("row and message disagree: " + line);
    }
    quoteSeen = quoteSeen || className.find('\'') != std::string::npos;
    expected << row->id << '\t' << AsNumber(row->uid) << '\t' << className << '\t' << row->stamp
             << '\t' << row->secondStamp << '\t' << WithoutQuotes(row->placement) << '\t'
             << SingleQuotes(WithoutQuotes(row->damage)) << '\t' << FiveDecimals(row->fuel) << '\n';
    ++rows;
  }
  if (std::to_string(rows) != vehicleCount) return Fail("row count " + std::to_string(rows));
  if (!quoteSeen) return Fail("no class with a single quote was drawn; raise the count");
  std::printf("%s\n", sqlPath.c_str());
  window.Detach();
  return 0;
}
