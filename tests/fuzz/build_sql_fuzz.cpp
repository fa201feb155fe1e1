// A whole run through the dialog logic on the in-memory window: settings, SELECT of a
// distribution and a spec file, a form filled by the input, Build SQL with a small count. The
// run ends; when it reports "Spawned", every row has its twelve columns with closed string
// literals, a placement inside the map range, damage and fuel from 0 to 1, and one "Spawning"
// line each.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/control_ids.h"
#include "app/tavrine_dlg.h"
#include "config/number_text.h"
#include "tests/commands/sql_row.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/fake_dialog_window.h"
#include "tests/support/pinned_clock.h"
#include "tests/support/temp_module_directory.h"
#include "tests/support/text_lines.h"

namespace tavrine {

namespace {

using namespace ControlId;

// Small runs only: the target looks for wrong rows, not for the time a large count takes.
constexpr int32_t kMaxVehicles = 40;
constexpr int32_t kMaxDigits = 64;
constexpr int32_t kMaxFramingLines = 64;

// Both file names are fixed, so that nothing is read or written outside the scratch folder;
// the first line with a key counts.
constexpr std::string_view kFixedNames =
    "[PROGRAM_CONFIG_FILE_NAME] = fuzz.overrides\r\n[VEHICLE_SPEC_FILE] = fuzz.specs\r\n";

// The form part: one text per line for these boxes in this order, then a line of actions.
constexpr int kTypedBoxes[] = {
    kVehicleCount,    kXMin,          kXMax, kYMin, kYMax, kStartingObjectId,
    kObjectUidDigits, kOutputFileName};

// e, r, f: the fuel radios; D, N: the damage radios; + and -: the digit steps; R: Reset Ranges;
// a, b, c, d followed by a byte: that slider released at that position.
void Act(FakeDialogWindow& window, std::string_view actions) {
  constexpr int kSliders[] = {kFuelMin, kFuelMax, kDamageMin, kDamageMax};
  for (std::size_t i = 0; i < actions.size(); ++i) {
    switch (actions[i]) {
      case 'e':
        window.Click(kNoFuel);
        break;
      case 'r':
        window.Click(kRandomFuel);
        break;
      case 'f':
        window.Click(kFullFuel);
        break;
      case 'D':
        window.Click(kRandomDamage);
        break;
      case 'N':
        window.Click(kNotDamaged);
        break;
      case '+':
        window.Click(kPlus);
        break;
      case '-':
        window.Click(kMinus);
        break;
      case 'R':
        window.Click(kResetRanges);
        break;
      case 'a':
      case 'b':
      case 'c':
      case 'd':
        if (i + 1 < actions.size()) {
          window.ReleaseSlider(kSliders[actions[i] - 'a'],
                               static_cast<unsigned char>(actions[i + 1]));
          ++i;
        }
        break;
      default:
        break;
    }
  }
}

// Fills the form; false when the input asks for more than a small run.
bool FillForm(FakeDialogWindow& window, const CTavrineDlg& dialog, std::string_view formPart) {
  const std::vector<std::string> lines = LinesOf(formPart);
  for (std::size_t i = 0; i < std::size(kTypedBoxes) && i < lines.size(); ++i) {
    window.Type(kTypedBoxes[i], lines[i]);
  }
  if (lines.size() > std::size(kTypedBoxes)) Act(window, lines[std::size(kTypedBoxes)]);
  const FormState& form = dialog.Form();
  if (form.vehicleCount > kMaxVehicles) window.Type(kVehicleCount, "7");
  // The output file stays in the scratch folder.
  const std::string& name = form.outputFileName;
  if (name.find('/') != std::string::npos || name == "." || name == "..") {
    window.Type(kOutputFileName, "fuzz_out");
  }
  return form.vehicleCount <= kMaxVehicles && form.objectUidDigits <= kMaxDigits;
}

// The file's lines; every one ends in CR LF.
std::vector<std::string> FileLines(const std::string& bytes) {
  FUZZ_CHECK(bytes.empty() || bytes.ends_with("\r\n"));
  return LinesOf(bytes, "\r\n");
}

bool Within(float value, float low, float high) {
  const double slack = 0.01 + 1e-6 * std::fmax(std::fabs(low), std::fabs(high));
  return value >= std::fmin(low, high) - slack && value <= std::fmax(low, high) + slack;
}

void CheckRow(const std::string& line, const FormState& form, bool endsStatement) {
  const auto columns = SqlRowColumns(line);
  FUZZ_CHECK(columns.has_value() && columns->size() == 12);
  const std::optional<SqlRow> row = ParseSqlRow(line);
  FUZZ_CHECK(row.has_value());
  FUZZ_CHECK(row->end == (endsStatement ? ';' : ','));
  FUZZ_CHECK(row->uid.size() == static_cast<std::size_t>(std::max(form.objectUidDigits, 0)));
  // '[direction,[x,y,0.0]]'
  const std::size_t x = row->placement.find(",[") + 2;
  const std::size_t y = row->placement.find(',', x) + 1;
  FUZZ_CHECK(Within(ParseReal(row->placement.substr(x)), form.mapRange.xMin, form.mapRange.xMax));
  FUZZ_CHECK(Within(ParseReal(row->placement.substr(y)), form.mapRange.yMin, form.mapRange.yMax));
  CheckDamageList(row->damage + ", ");
  FUZZ_CHECK(IsFraction(ParseReal(row->fuel)));
}

// The opening lines, the rows in statements of `rowsPerStatement` rows with the statement lines
// between them, the closing lines.
void CheckSqlFile(const std::string& bytes, const FormState& form, int32_t rowsPerStatement,
                  const ConfigStore& config) {
  const std::vector<std::string> lines = FileLines(bytes);
  const std::size_t opening = std::max(config.GetInt("SQL_FILE_START_LINES", 0), 0);
  const std::size_t closing = std::max(config.GetInt("SQL_FILE_STOP_LINES", 0), 0);
  const auto rows = static_cast<std::size_t>(form.vehicleCount);
  const auto perStatement = static_cast<std::size_t>(rowsPerStatement);
  const std::size_t between =
      perStatement > 0 ? std::max(config.GetInt("SQL_STATEMENT_LINES", 0), 0) : 0;
  const std::size_t statements = perStatement > 0 ? (rows + perStatement - 1) / perStatement : 1;
  FUZZ_CHECK(lines.size() == opening + rows + (statements - 1) * between + closing);
  std::size_t next = opening;
  for (std::size_t r = 0; r < rows; ++r) {
    if (perStatement > 0 && r > 0 && r % perStatement == 0) {
      for (std::size_t i = 1; i <= between; ++i, ++next) {
        FUZZ_CHECK(lines[next] == config.GetText("SQL_STATEMENT_LINE_" + std::to_string(i)));
      }
    }
    const bool endsStatement = r + 1 == rows || (perStatement > 0 && (r + 1) % perStatement == 0);
    CheckRow(lines[next++], form, endsStatement);
  }
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const TempModuleDirectory directory;
  static const PinnedClock clock(TuesdayAfternoon());
  const std::vector<std::string_view> parts = SplitInput(data, size, 4);
  directory.WriteFile("Tavrine.defaults", std::string(kFixedNames) + std::string(parts[0]));
  directory.WriteFile("fuzz.overrides", "// nothing overridden\r\n");
  const std::string distributionPath = directory.WriteFile("fuzz.sqf", parts[1]);
  directory.WriteFile("fuzz.specs", parts[2]);

  FakeDialogWindow window;
  CTavrineDlg dialog(window, directory.Environment(clock.Source()));
  window.Attach(dialog);
  dialog.OnInitDialog();
  const ConfigStore& config = *dialog.Config();
  if (config.GetInt("SQL_FILE_START_LINES", 0) > kMaxFramingLines ||
      config.GetInt("SQL_FILE_STOP_LINES", 0) > kMaxFramingLines ||
      config.GetInt("SQL_STATEMENT_LINES", 0) > kMaxFramingLines) {
    window.Detach();
    return 0;
  }
  window.QueueChooserAnswer(distributionPath);
  window.Click(kSelect);
  if (!window.IsControlEnabled(kVehicleCount) || !FillForm(window, dialog, parts[3])) {
    window.Detach();
    return 0;
  }
  const FormState& form = dialog.Form();
  const std::string outputName = form.outputFileName + ".sql";
  std::remove(directory.PathOf(outputName).c_str());
  if (window.Click(kBuildSql)) {
    std::vector<std::string> messages = window.Lines(kMessages);
    FUZZ_CHECK(!messages.empty());
    // A map image that cannot be read costs the picture its background after the build.
    if (messages.size() > 1 && messages.back().starts_with("Cannot read map image ")) {
      messages.pop_back();
    }
    if (messages.back().starts_with("Spawned ")) {
      CheckSqlFile(directory.ReadFile(outputName), form, dialog.Settings().framing.rowsPerStatement,
                   config);
      std::size_t spawning = 0;
      for (const std::string& line : messages) {
        spawning += line.starts_with("    Spawning ") ? 1 : 0;
      }
      FUZZ_CHECK(spawning == static_cast<std::size_t>(form.vehicleCount));
    } else {
      // The file could not be written, or the vehicles could not be placed: nothing was.
      FUZZ_CHECK(messages.back().starts_with("Error writing SQL file ") ||
                 messages.back().starts_with("Stopped writing SQL file "));
    }
  }
  window.Detach();
  return 0;
}
