#pragma once

namespace tavrine {

class DialogWindow;
struct RunEnvironment;

// Runs the main dialog modally on the given window; the application ends with it.
class CTavrineApp {
 public:
  int Run(DialogWindow& window, const RunEnvironment& environment);
};

}  // namespace tavrine
