#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "app/control_values.h"
#include "app/enhanced_io_base_dlg.h"
#include "app/form_state.h"
#include "app/message_log.h"
#include "commands/command_context.h"
#include "config/run_environment.h"
#include "picture/placement_collector.h"

namespace tavrine {

// The main dialog: the form state, the loaded data, and the handler of every notification.
class CTavrineDlg : public EnhancedIOBaseDlg {
 public:
  CTavrineDlg(DialogWindow& window, const RunEnvironment& environment);

  void OnInitDialog() override;
  void OnClicked(int id) override;
  void OnTextChanged(int id) override;
  void OnSliderReleased(int id) override;

  const FormState& Form() const { return form_; }
  // The settings as the run read them at start-up.
  const RunSettings& Settings() const { return session_.Settings(); }
  const TypeDistribution& Distribution() const { return session_.Distribution(); }
  const VehicleSpecData& SpecData() const { return session_.SpecData(); }
  // The seed and the command state that the next build draws with.
  const RunRandom& Random() const { return session_.Random(); }
  const std::string& SpecFilePath() const { return specFilePath_; }
  // The picture of the last build that wrote its file; null before one and after a reset (which
  // a new SELECT needs first).
  std::shared_ptr<const PlacementCollector> LastBuildPicture() const { return lastBuildPicture_; }

 private:
  struct MapAxis;
  struct SliderPair;

  // Settings and form reset.
  void TakeSettings();
  void ResetForm();
  void ClearMessagesAndReset();
  void DisableAllInputs();
  void EnableControls(std::span<const int> ids, bool enable);
  void ForgetBuildPicture();

  // Input handlers.
  void RunTextHandler(int id);
  void OnVehicleCountChanged();
  void UpdateFormEnabledState();
  void UpdateSliderEnabledState();
  void OnMapValueChanged(const MapAxis& axis, bool minimumChanged);
  void OnResetRanges();
  void OnFuelRadio();
  void OnDamageRadio();
  void OnPairSliderReleased(const SliderPair& pair, bool minimumReleased);
  void OnStartingObjectIdChanged();
  void OnObjectUidDigitsChanged();
  void StepObjectUidDigits(int32_t step);
  void OnOutputFileNameChanged();

  // Commands.
  void OnSelect();
  void OnBuildSql();
  void OnShowMap();

  FormState form_;
  std::string specFilePath_;
  MessageLog messages_;
  ControlValues controls_;
  // True while Build SQL runs: the operator's actions that reach the dialog then are ignored.
  bool building_ = false;
  std::shared_ptr<const PlacementCollector> lastBuildPicture_;
};

}  // namespace tavrine
