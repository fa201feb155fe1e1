#pragma once

#include <cstdint>
#include <string_view>

namespace tavrine {

// Base-10 integer: leading white space, optional sign, digits up to the first other character.
// No digits gives 0; values beyond the 32-bit range give the nearer limit.
int32_t ParseInt(std::string_view text);

// Decimal real: leading white space, then the longest prefix of optional sign, digits with an
// optional ".", and an optional exponent (e, E, d or D, optional sign, digits). Formed in
// double precision, then rounded to single. No number gives 0. Never "nan", "inf" or hex.
float ParseReal(std::string_view text);

}  // namespace tavrine
