#pragma once

#include <initializer_list>
#include <vector>

#include "app/platform/form_controls.h"

namespace tavrine {

// The ids of the form's controls of these kinds, in the order of the form's table.
inline std::vector<int> FormControlIdsOf(std::initializer_list<ControlKind> kinds) {
  std::vector<int> ids;
  for (const FormControl& control : kFormControls) {
    for (ControlKind kind : kinds) {
      if (control.kind == kind) ids.push_back(control.id);
    }
  }
  return ids;
}

}  // namespace tavrine
