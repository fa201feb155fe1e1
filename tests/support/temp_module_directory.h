#pragma once

#include "tests/support/temp_folder.h"

namespace tavrine {

// A temporary folder that stands in as the executable's directory while it lives; it and
// everything in it go away with it.
class TempModuleDirectory : public TempFolder {
 public:
  TempModuleDirectory();
  ~TempModuleDirectory();
};

}  // namespace tavrine
