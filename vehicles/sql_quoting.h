#pragma once

#include <string>
#include <string_view>

namespace tavrine {

// The text with every single quote written as two, as it must stand inside a single-quoted SQL
// string literal.
std::string DoubleSingleQuotes(std::string_view text);

// False for a name that cannot stand inside a single-quoted SQL string as written: a backslash
// is an escape to MariaDB, and a control character (below 0x20, or 0x7F) would break the line or
// hide in the database.
bool FitsSqlString(std::string_view name);

}  // namespace tavrine
