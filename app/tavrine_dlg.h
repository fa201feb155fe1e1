#pragma once

#include <cstdint>
#include <string>

#include "app/enhanced_io_base_dlg.h"
#include "app/form_state.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

// The main dialog: the form state, the loaded data, and the handler of every notification.
class CTavrineDlg : public EnhancedIOBaseDlg {
 public:
  explicit CTavrineDlg(DialogWindow& window);

  void OnInitDialog() override;
  void OnClicked(int id) override;
  void OnTextChanged(int id) override;
  void OnSliderReleased(int id) override;

  const FormState& Form() const { return form_; }
  const TypeDistribution& Distribution() const { return distribution_; }
  const VehicleSpecData& SpecData() const { return specData_; }
  int32_t CommandRandomState() const { return commandRandomState_; }
  const std::string& SpecFilePath() const { return specFilePath_; }

 private:
  FormState form_;
  int32_t commandRandomState_ = 0;
  TypeDistribution distribution_;
  std::string specFilePath_;
  VehicleSpecData specData_;
};
