/*
 * Returns the path that the build passes in as TAVRINE_CLI.
 */
#include "tests/cli/built_cli.h"

namespace tavrine {

std::string BuiltCli() {
  return TAVRINE_CLI;
}

}  // namespace tavrine
