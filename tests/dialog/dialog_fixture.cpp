/*
 * Drives a real CTavrineDlg over a fake window and settings files on disk, from an empty directory
 * to a form with loaded data. On teardown the window is detached before the dialog is destroyed,
 * so that it cannot report to an object that is gone.
 */
#include "tests/dialog/dialog_fixture.h"

#include <algorithm>
#include <cstdio>

#include "app/control_groups.h"
#include "tests/support/input_files.h"

namespace tavrine {

DialogTest::~DialogTest() {
  window_.Detach();
  dialog_.reset();
}

void DialogTest::WriteSettings(const Settings& defaults, const Settings& overrides) {
  WriteSettingsFiles(directory_, defaults, overrides);
}

void DialogTest::Discard() {
  window_.Detach();
  dialog_.reset();
  window_ = FakeDialogWindow();
  // The files go last: destroying the dialog can rewrite the override file, which would otherwise
  // lie there for the next case.
  for (std::string_view name : {kDefaultsFileName, kOverrideFileName}) {
    std::remove((directory_.Path() + std::string(name)).c_str());
  }
}

void DialogTest::Open() {
  dialog_ = std::make_unique<CTavrineDlg>(window_, directory_.Environment(clock_.Source()));
  window_.Attach(*dialog_);
  dialog_->OnInitDialog();
}

void DialogTest::WriteInputFiles() {
  directory_.WriteFile(kDistributionFileName, DistributionOf("[\"Car_A\",5],\n[\"Truck_B\",2]\n"));
  directory_.WriteFile("VehicleSpecs.txt", SpecOf("Engine, 0.0, 1.0\n"));
}

void DialogTest::LoadData() {
  Start(ValidSettings());
  WriteInputFiles();
  window_.QueueChooserAnswer(directory_.Path() + std::string(kDistributionFileName));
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
  // The order of kAllInputs does not matter to callers: sorting lets them compare with a plain
  // list of ids.
  std::sort(enabled.begin(), enabled.end());
  return enabled;
}

}  // namespace tavrine
