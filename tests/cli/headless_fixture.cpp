/*
 * Fills module_ from the checkout's data folder and runs tavrine-cli in the separate work_, so
 * that inputs and outputs can be counted apart.
 */
#include "tests/cli/headless_fixture.h"
#include "tests/cli/built_cli.h"
#include "tests/support/checkout_paths.h"

namespace tavrine {

namespace {
constexpr const char* kSampleFiles[] = {"Tavrine.defaults", "Tavrine.overrides", "VehicleSpecs.txt",
                                        "dynamic_vehicles.sqf"};
}

void HeadlessTest::CopySampleFiles() {
  for (const char* name : kSampleFiles) {
    module_.WriteFile(name, ReadFileBytes(CheckoutPath("data/") + name));
  }
}

ProgramRun HeadlessTest::Cli(const std::vector<std::string>& arguments) const {
  // The program's path has to come first, with its arguments after it.
  std::vector<std::string> command{BuiltCli()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProgram(command, work_.Path());
}

std::vector<std::string> HeadlessTest::SampleInputs() const {
  // Paths through module_ are needed because the program runs in work_.
  return {"--settings", module_.PathOf("Tavrine.defaults"), "--distribution",
          module_.PathOf("dynamic_vehicles.sqf")};
}

}  // namespace tavrine
