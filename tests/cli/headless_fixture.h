#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/run_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_lines.h"

namespace tavrine {

// The time stamp the tests pin with --time.
inline constexpr const char* kTime = "2026-12-15 10:30:00";

// A folder holding the sample settings and input files, where a window and tavrine-cli both
// find them, and a folder to run tavrine-cli in.
class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() { CopySampleFiles(); }

  // Puts the sample settings and input files into module_, over whatever is there.
  void CopySampleFiles();
  // tavrine-cli with these arguments, run in work_.
  ProgramRun Cli(const std::vector<std::string>& arguments) const;
  // The arguments that name the sample settings and distribution.
  std::vector<std::string> SampleInputs() const;

  TempFolder module_;
  TempFolder work_;
};

}  // namespace tavrine
