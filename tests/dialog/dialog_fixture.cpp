#include "tests/dialog/dialog_fixture.h"

#include <algorithm>
#include <cstdio>

#include "app/control_groups.h"

Settings ValidSettings() {
  return {
      {"MAP_X_MIN", "-100"},
      {"MAP_X_MAX", "100"},
      {"MAP_Y_MIN", "-50"},
      {"MAP_Y_MAX", "50"},
      {"MIN_OUID_CHARS", "4"},
      {"MAX_OUID_CHARS", "12"},
      {"DEFAULT_OUID_DIGITS", "8"},
      {"DEFAULT_VEHICLE_FUEL", "RANDOM"},
      {"DEFAULT_VEHICLE_DAMAGE", "RANDOM"},
      {"SCALE_VALUES_MIN", "0"},
      {"SCALE_VALUES_MAX", "100"},
      {"DEFAULT_OUTPUT_FILENAME", "vehicles"},
      {"VEHICLE_SPEC_FILE", "VehicleSpecs.txt"},
  };
}

Settings With(Settings settings, std::string_view key, std::string_view value) {
  const auto found = std::find_if(settings.begin(), settings.end(),
                                  [&](const auto& entry) { return entry.first == key; });
  if (found == settings.end()) {
    settings.emplace_back(key, value);
  } else {
    found->second = value;
  }
  return settings;
}

Settings Without(Settings settings, std::string_view key) {
  std::erase_if(settings, [&](const auto& entry) { return entry.first == key; });
  return settings;
}

std::string SettingsFileText(const Settings& settings) {
  std::string text;
  for (const auto& [key, value] : settings) {
    text += "[" + key + "] = " + (value.empty() ? std::string("(blank)") : value) + "\r\n";
  }
  return text + "[END]\r\n";
}

DialogTest::~DialogTest() {
  window_.Detach();
  dialog_.reset();
}

void DialogTest::WriteSettings(const Settings& defaults, const Settings& overrides) {
  directory_.WriteFile(
      "Tavrine.defaults",
      SettingsFileText(With(defaults, "PROGRAM_CONFIG_FILE_NAME", kOverrideFileName)));
  directory_.WriteFile(kOverrideFileName, SettingsFileText(overrides));
}

void DialogTest::Discard() {
  window_.Detach();
  dialog_.reset();
  window_ = FakeDialogWindow();
  for (std::string_view name : {std::string_view("Tavrine.defaults"), kOverrideFileName}) {
    std::remove((directory_.Path() + std::string(name)).c_str());
  }
}

void DialogTest::Open() {
  dialog_ = std::make_unique<CTavrineDlg>(window_);
  window_.Attach(*dialog_);
  dialog_->OnInitDialog();
}

void DialogTest::WriteInputFiles() {
  directory_.WriteFile(kDistributionFileName,
                       "DynamicVehicles = [\n"
                       "[\"Car_A\",5],\n"
                       "[\"Truck_B\",2]\n"
                       "];\n");
  directory_.WriteFile("VehicleSpecs.txt",
                       "SECTION , TYPES\n"
                       "TYPE , CAR1\n"
                       "Engine, 0.0, 1.0\n"
                       "TYPE , END\n"
                       "SECTION , END\n"
                       "SECTION , VEHICLES\n"
                       "Car_A , CAR1\n"
                       "Truck_B , CAR1\n"
                       "SECTION , END\n");
}

void DialogTest::LoadData() {
  Start(ValidSettings());
  WriteInputFiles();
  window_.QueueChooserPath(directory_.Path() + std::string(kDistributionFileName));
  ASSERT_TRUE(window_.Click(ControlId::kSelect));
  ASSERT_EQ(Messages().back(), "Completed verifying each distribution vehicle in spec data.");
}

void DialogTest::OpenForm() {
  LoadData();
  window_.Type(ControlId::kVehicleCount, "12");
}

std::vector<int> DialogTest::EnabledInputs() const {
  std::vector<int> enabled;
  for (int id : ControlGroup::kAllInputs) {
    if (window_.IsControlEnabled(id)) enabled.push_back(id);
  }
  std::sort(enabled.begin(), enabled.end());
  return enabled;
}
