#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/tavrine_dlg.h"
#include "tests/support/fake_dialog_window.h"
#include "tests/support/pinned_clock.h"
#include "tests/support/settings_files.h"
#include "tests/support/temp_module_directory.h"

namespace tavrine {

inline constexpr std::string_view kDistributionFileName = "dynamic_vehicles.sqf";

// A dialog on a fake window, with its settings files in a temporary module directory and the
// local time pinned.
class DialogTest : public ::testing::Test {
 public:
  ~DialogTest() override;

  // Writes the defaults file (naming the override file) and the override file.
  void WriteSettings(const Settings& defaults, const Settings& overrides = {});
  // Ends the dialog and starts over with an untouched window and no settings files.
  void Discard();
  // Creates and initialises the dialog over whatever lies in the module directory.
  void Open();
  void Start(const Settings& defaults) {
    WriteSettings(defaults);
    Open();
  }
  // A distribution file of two classes (Car_A 5, Truck_B 2) and the spec file that describes
  // them, named as the settings of ValidSettings() expect.
  void WriteInputFiles();
  // From a successful start through a completed SELECT: only the vehicle count is open.
  void LoadData();
  // LoadData, then a vehicle count of 12.
  void OpenForm();

  // The inputs that are enabled, in id order.
  std::vector<int> EnabledInputs() const;
  std::vector<std::string> Messages() const { return window_.Lines(ControlId::kMessages); }
  const FormState& Form() const { return dialog_->Form(); }

  // 05:06:07 on Tuesday 15 December 2026.
  PinnedClock clock_{LocalTime(2026, 12, 15, 5, 6, 7, 3)};
  TempModuleDirectory directory_;
  FakeDialogWindow window_;
  std::unique_ptr<CTavrineDlg> dialog_;
};

}  // namespace tavrine
