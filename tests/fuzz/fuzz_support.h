#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/commands/sql_row.h"
#include "tests/support/temp_folder.h"

// The entry point of every target: libFuzzer calls it, and so does the replay program.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace tavrine {

// Ends the run at a broken property; libFuzzer keeps the input that broke it.
[[noreturn]] void FuzzFailure(const char* property, const char* file, int line);
#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : FuzzFailure(#condition, __FILE__, __LINE__))

// The input cut into `parts` texts at the separator "----8<----\n" (a line of its own in the
// corpus files); parts beyond the last separator are empty, and the last part takes the rest.
std::vector<std::string_view> SplitInput(const uint8_t* data, std::size_t size, std::size_t parts);

// The folder where a target writes the files it reads: one per process, gone at its end.
const TempFolder& Scratch();

// A damage list column: "'[" entries "]', ", each entry ["name",0.123] with a value from 0 to
// 1, the whole one closed SQL string.
void CheckDamageList(std::string_view list);

// A value from 0 to 1 (not-a-number is none).
inline bool IsFraction(float value) {
  return value >= 0.0f && value <= 1.0f;
}

}  // namespace tavrine
