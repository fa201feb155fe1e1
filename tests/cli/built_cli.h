#pragma once

#include <string>

namespace tavrine {

// The tavrine-cli this build made. Only the file behind this holds the build folder's path, so
// that the test objects serve every clone from the compiler cache.
std::string BuiltCli();

}  // namespace tavrine
