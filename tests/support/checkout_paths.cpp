/*
 * Joins a relative path to the string literal TAVRINE_CHECKOUT and a slash.
 */
#include "tests/support/checkout_paths.h"

namespace tavrine {

std::string CheckoutPath(std::string_view relative) {
  return std::string(TAVRINE_CHECKOUT "/").append(relative);
}

}  // namespace tavrine
