#pragma once

#include "commands/form_rules.h"

namespace tavrine {

// The settings that the dialog read and the values behind the form's inputs. Widths are exact.
struct FormState : FormSettings, FormValues {};

}  // namespace tavrine
