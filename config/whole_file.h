#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrine {

// What reading a whole file came to.
enum class WholeFileRead {
  kRead,
  kCannotRead,  // missing, not a regular file, or a read that failed
  kTooLarge,    // more than the bytes allowed; only that many and one more were read
};

// Every byte of the file at `path` into `bytes`, when there are at most `mostBytes`, opened
// through the platform's seam so that a path of the logic's bytes reads on every system.
WholeFileRead ReadWholeFile(const std::string& path, std::size_t mostBytes,
                            std::vector<uint8_t>& bytes);

}  // namespace tavrine
