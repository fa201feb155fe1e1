// The Win32 dialog resource lays the form out with its own list of controls: it must hold the
// table's controls, each with its kind and label.
#include "app/platform/form_controls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/checkout_paths.h"

namespace tavrine {

namespace {

// Returns the whole file as one string; a file that cannot be opened gives an empty string rather
// than an error here.
std::string ReadSource(const std::string& relativePath) {
  std::ifstream file(CheckoutPath(relativePath));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The form's texts by macro name.
std::map<std::string, std::string> FormTexts() {
  std::map<std::string, std::string> texts;
  const std::string source = ReadSource("app/platform/form_texts.h");
  // The backslash before the last quote is there for the raw string: a bare quote after the
  // bracket would end the literal, while the regex reads the escaped one as a plain quote. A
  // define is found when single spaces separate its parts.
  const std::regex define(R"(#define (FORM_TEXT_\w+) "([^"]*)\")");
  for (auto match = std::sregex_iterator(source.begin(), source.end(), define);
       match != std::sregex_iterator(); ++match) {
    texts[(*match)[1]] = (*match)[2];
  }
  return texts;
}

// One control as the resource script states it, to be compared with the row of kFormControls that
// has the same id.
struct ResourceControl {
  ControlKind kind;
  std::string text;
  // The static text just before it: an edit box's label, a slider's heading.
  std::string before;
};

// The controls of the main form's dialog template by id, their texts resolved.
std::map<int, ResourceControl> ResourceControls() {
  const std::map<std::string, std::string> texts = FormTexts();
  const auto resolve = [&texts](const std::string& token) {
    // A quoted token is its own text without the quotes, so "+" in quotes gives +; anything else
    // is looked up as a macro name.
    if (token.size() >= 2 && token.front() == '"') return token.substr(1, token.size() - 2);
    const auto found = texts.find(token);
    // An undefined macro name comes back as a text that matches no label, so the comparison fails
    // and its message shows the name.
    return found == texts.end() ? "unknown " + token : found->second;
  };
  const std::string source = ReadSource("app/win32/form.rc");
  // When the template's name is not found, find returns npos and substr throws std::out_of_range,
  // so the test fails instead of going on with an empty map.
  const std::string form = source.substr(source.find("IDD_TAVRINE_FORM DIALOGEX"));
  // Cuts at the first END that starts a line, so that statements of later resources are not taken
  // for the form's.
  const std::string body = form.substr(0, form.find("\nEND"));
  const std::regex statement(R"(^\s*(\w+)\s+(.*)$)");
  std::map<int, ResourceControl> controls;
  std::string lastStatic;
  std::istringstream lines(body);
  for (std::string line; std::getline(lines, line);) {
    std::smatch parts;
    // A lone word such as BEGIN has nothing after it, does not match and is passed over.
    if (!std::regex_match(line, parts, statement)) continue;
    const std::string keyword = parts[1];
    std::vector<std::string> arguments;
    std::istringstream list(parts[2].str());
    // Splits at every comma, quoted or not, so a text in the template must hold no comma and a
    // statement must stand on one line.
    for (std::string argument; std::getline(list, argument, ',');) {
      arguments.push_back(std::regex_replace(argument, std::regex(R"(^\s+|\s+$)"), ""));
    }
    // IDOK is the one id accepted by name, with its Win32 value 1; std::stoi throws on any other
    // name, so the ids must be written as numbers.
    const auto id = [&](std::size_t at) {
      return arguments[at] == "IDOK" ? 1 : std::stoi(arguments[at]);
    };
    // The text stays in lastStatic until the next static replaces it, so several controls in a row
    // can have the same one before them.
    if (keyword == "LTEXT" || keyword == "CTEXT") {
      lastStatic = resolve(arguments[0]);
    } else if (keyword == "EDITTEXT") {
      // EDITTEXT has no text argument, so its id comes first; for the buttons the text comes first
      // and the id second.
      controls[id(0)] = {ControlKind::kEdit, "", lastStatic};
    } else if (keyword == "PUSHBUTTON" || keyword == "DEFPUSHBUTTON") {
      controls[id(1)] = {ControlKind::kPushButton, resolve(arguments[0]), lastStatic};
    } else if (keyword == "CONTROL") {
      const bool slider = arguments[2] == "TRACKBAR_CLASS";
      const bool list = arguments[2] == "WC_LISTVIEW";
      // The style is searched as a substring because styles are joined with |. BS_AUTORADIOBUTTON
      // does not contain this name, so a button of that style would get no kind and be missing
      // from the map.
      const bool radio = arguments[3].find("BS_RADIOBUTTON") != std::string::npos;
      const std::optional<ControlKind> kind = slider  ? std::optional(ControlKind::kSlider)
                                              : list  ? std::optional(ControlKind::kList)
                                              : radio ? std::optional(ControlKind::kRadio)
                                                      : std::nullopt;
      if (kind) controls[id(1)] = {*kind, resolve(arguments[0]), lastStatic};
    }
  }
  return controls;
}

TEST(FormControlsTest, DialogResourceHoldsEveryControlOfTheTableWithItsKindAndLabel) {
  const std::map<int, ResourceControl> resource = ResourceControls();
  std::set<int> tableIds;
  for (const FormControl& control : kFormControls) {
    SCOPED_TRACE(control.label);
    tableIds.insert(control.id);
    const auto found = resource.find(control.id);
    // Has to be an ASSERT: the next line dereferences found, which must not be the end iterator.
    ASSERT_NE(found, resource.end()) << control.id;
    const ResourceControl& made = found->second;
    EXPECT_EQ(made.kind, control.kind) << control.id;
    const std::string label = control.label;
    switch (control.kind) {
      case ControlKind::kPushButton:
      case ControlKind::kRadio:
        EXPECT_EQ(made.text, label) << control.id;
        break;
      case ControlKind::kEdit:
        EXPECT_EQ(made.before, label) << control.id;
        break;
      case ControlKind::kSlider:
        // Named by its subject and its heading.
        EXPECT_EQ(made.text, "");
        // A heading "MIN" fits the label "Fuel MIN"; the space in front makes the heading match
        // from the start of a word.
        EXPECT_TRUE(label.ends_with(" " + made.before)) << control.id << " " << made.before;
        break;
      case ControlKind::kList:
        break;
    }
  }
  // The opposite direction: a control that the template has and the table lacks fails here.
  for (const auto& [id, made] : resource) EXPECT_TRUE(tableIds.contains(id)) << id;
}

// The form's own words, as the operator reads them.
TEST(FormControlsTest, LabelsAreTheFormsTexts) {
  const std::map<int, std::string> labels = {
      {ControlId::kDistributionPath, "Location of dynamic_vehicles.sqf file:"},
      {ControlId::kSelect, "SELECT"},
      {ControlId::kVehicleCount, "Vehicles to generate:"},
      {ControlId::kXMin, "Map X Min:"},
      {ControlId::kXMax, "X Max:"},
      {ControlId::kYMin, "Map Y Min:"},
      {ControlId::kYMax, "Y Max:"},
      {ControlId::kResetRanges, "Reset Ranges"},
      {ControlId::kNoFuel, "Vehicles have NO FUEL"},
      {ControlId::kRandomFuel, "Vehicles have RANDOM FUEL"},
      {ControlId::kFullFuel, "Vehicles are FULLY FUELED"},
      {ControlId::kFuelMin, "Fuel MIN"},
      {ControlId::kFuelMax, "Fuel MAX"},
      {ControlId::kRandomDamage, "Vehicles have RANDOM DAMAGE"},
      {ControlId::kNotDamaged, "Vehicles are NOT DAMAGED"},
      {ControlId::kDamageMin, "Damage MIN"},
      {ControlId::kDamageMax, "Damage MAX"},
      {ControlId::kStartingObjectId, "Starting Object ID:"},
      {ControlId::kObjectUidDigits, "Object UID Digits:"},
      {ControlId::kPlus, "+"},
      {ControlId::kMinus, "-"},
      {ControlId::kOutputFileName, "Output File Name:"},
      {ControlId::kBuildSql, "Build SQL"},
      {ControlId::kClearAndReset, "Clear Messages and Reset"},
      {ControlId::kShowMap, "Show Map"},
      {ControlId::kDone, "DONE"},
      {ControlId::kMessages, "Messages"},
  };
  // Catches a control added to the table without a text in this list, which the loop below would
  // not visit.
  ASSERT_EQ(kFormControls.size(), labels.size());
  for (const auto& [id, label] : labels) EXPECT_STREQ(LabelOf(id), label.c_str()) << id;
}

TEST(FormControlsTest, EveryIdOnceAndEachRadioGroupHoldsOnlyItsOwnButtons) {
  std::set<int> ids;
  for (const FormControl& control : kFormControls) {
    // The second member of the result of insert is false when the id is already in the set.
    EXPECT_TRUE(ids.insert(control.id).second) << control.id;
  }
  EXPECT_TRUE(IsRadioPartner(ControlId::kNoFuel, ControlId::kFullFuel));
  EXPECT_TRUE(IsRadioPartner(ControlId::kNotDamaged, ControlId::kRandomDamage));
  // Buttons of different groups are no partners, and neither are a radio button and a slider, even
  // when both concern fuel.
  EXPECT_FALSE(IsRadioPartner(ControlId::kNoFuel, ControlId::kRandomDamage));
  EXPECT_FALSE(IsRadioPartner(ControlId::kNoFuel, ControlId::kFuelMin));
  EXPECT_EQ(FindFormControl(0), nullptr);
}

}  // namespace

}  // namespace tavrine
