#pragma once

#include <string>
#include <string_view>

namespace tavrine {

// A path inside this checkout, such as "data/" or "tests/placement/fixtures/rgb8.png". Only the
// file behind this holds the checkout's own path, so that every other test object compiled in one
// clone serves the next clone from the compiler cache.
std::string CheckoutPath(std::string_view relative);

}  // namespace tavrine
