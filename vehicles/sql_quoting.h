#pragma once

#include <string>
#include <string_view>

// The text with every single quote written as two, as it must stand inside a single-quoted SQL
// string literal.
std::string DoubleSingleQuotes(std::string_view text);
