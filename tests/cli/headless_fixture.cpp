#include "tests/cli/headless_fixture.h"

namespace {
constexpr const char* kSampleFiles[] = {"Tavrine.defaults", "Tavrine.overrides", "VehicleSpecs.txt",
                                        "dynamic_vehicles.sqf"};
}

void HeadlessTest::CopySampleFiles() {
  for (const char* name : kSampleFiles) {
    module_.WriteFile(name, ReadFileBytes(std::string(TAVRINE_DATA_DIR) + "/" + name));
  }
}

ProgramRun HeadlessTest::Cli(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{TAVRINE_CLI};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProgram(command, work_.Path());
}

std::vector<std::string> HeadlessTest::SampleInputs() const {
  return {"--settings", module_.PathOf("Tavrine.defaults"), "--distribution",
          module_.PathOf("dynamic_vehicles.sqf")};
}

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}
