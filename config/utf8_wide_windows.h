#pragma once

#include <string>
#include <string_view>

namespace tavrine {

// Windows only: the logic's texts are UTF-8 there, the system's calls take UTF-16.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace tavrine
