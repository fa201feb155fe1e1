#include "app/tavrine_dlg.h"

#include "app/choose_input_file.h"
#include "app/control_groups.h"
#include "commands/build_sql_command.h"
#include "commands/command_messages.h"

namespace tavrine {

CTavrineDlg::CTavrineDlg(DialogWindow& window, const RunEnvironment& environment)
    : EnhancedIOBaseDlg(window, environment,
                        [this](const Message& message) { messages_.Append(message.text); }),
      messages_(window),
      controls_(window, [this](int id) { RunTextHandler(id); }) {}

void CTavrineDlg::OnInitDialog() {
  const bool valid = session_.LoadSettings();
  TakeSettings();
  if (valid) {
    ResetForm();
  } else {
    DisableAllInputs();
  }
}

void CTavrineDlg::OnClicked(int id) {
  if (building_) return;
  switch (id) {
    case ControlId::kSelect:
      OnSelect();
      break;
    case ControlId::kBuildSql:
      OnBuildSql();
      break;
    case ControlId::kClearAndReset:
      ClearMessagesAndReset();
      break;
    case ControlId::kShowMap:
      OnShowMap();
      break;
    case ControlId::kResetRanges:
      OnResetRanges();
      break;
    case ControlId::kNoFuel:
    case ControlId::kRandomFuel:
    case ControlId::kFullFuel:
      OnFuelRadio();
      break;
    case ControlId::kRandomDamage:
    case ControlId::kNotDamaged:
      OnDamageRadio();
      break;
    case ControlId::kPlus:
      StepObjectUidDigits(+1);
      break;
    case ControlId::kMinus:
      StepObjectUidDigits(-1);
      break;
    default:
      break;
  }
}

void CTavrineDlg::OnTextChanged(int id) {
  if (building_) return;
  RunTextHandler(id);
}

// Start-up failures and every reset come through here, so the map button goes with the inputs.
void CTavrineDlg::DisableAllInputs() {
  EnableControls(ControlGroup::kAllInputs, false);
  ForgetBuildPicture();
}

void CTavrineDlg::ForgetBuildPicture() {
  lastBuildPicture_.reset();
  window_.EnableControl(ControlId::kShowMap, false);
}

void CTavrineDlg::EnableControls(std::span<const int> ids, bool enable) {
  for (int id : ids) window_.EnableControl(id, enable);
}

void CTavrineDlg::OnSelect() {
  if (!Config()) return;
  const FileChooser chooser = [this](const std::string& extension, const std::string& startPath) {
    return ChooseInputFile(window_, extension, startPath);
  };
  const SelectResult result = session_.Select(chooser);
  if (result.chosenPath) controls_.SetText(ControlId::kDistributionPath, *result.chosenPath);
  if (result.specFilePath) specFilePath_ = *result.specFilePath;
  if (!result.completed) return;
  window_.EnableControl(ControlId::kDistributionPath, false);
  window_.EnableControl(ControlId::kSelect, false);
  window_.EnableControl(ControlId::kVehicleCount, true);
}

void CTavrineDlg::OnBuildSql() {
  if (!Config()) return;
  // The files of the settings lie beside the executable, as the spec file does.
  BuildSession session = session_.NewBuild(form_, session_.Now());
  session.CollectPicture(OutputFilePath("", form_.outputFileName));
  // The window shows the progress and asks the operator whether to go on. While the window
  // keeps itself painted during the build, nothing the operator does reaches the form.
  BuildProgress progress;
  progress.goOn = [this](int64_t rowsWritten, int64_t rowsTotal) {
    messages_.Batch();
    return window_.ReportProgress(rowsWritten, rowsTotal);
  };
  building_ = true;
  // The command reports its own outcome; the form stays as it is so it can build again. A build
  // that wrote no file leaves the picture of the file that is there.
  const bool written = session.Run(progress);
  building_ = false;
  window_.EndProgress();
  messages_.EndBatch();
  if (written) {
    lastBuildPicture_ = session.Picture();
    window_.EnableControl(ControlId::kShowMap, true);
    // A map window left open shows this build now, not the one before it.
    window_.RefreshMapWindow(lastBuildPicture_);
  }
}

void CTavrineDlg::OnShowMap() {
  if (lastBuildPicture_) window_.ShowMapWindow(lastBuildPicture_);
}

}  // namespace tavrine
