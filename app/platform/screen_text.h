#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrine {

// Texts cross the window seam as UTF-8, and each backend converts them once, at its edge, to
// and from its toolkit's strings. The dialog logic's own texts are bytes: they read as UTF-8,
// the encoding of file names here, unless they are not UTF-8 at all (a setting written in
// Latin-1, say); then each byte shows as the character of the same value.

// Whether the bytes are UTF-8 throughout: no stray continuation byte, no sequence cut short,
// no overlong form, no surrogate, nothing past U+10FFFF. A byte order mark is a character like
// any other.
bool IsUtf8(std::string_view bytes);

// The bytes as the operator reads them, in UTF-8.
std::string ShownText(std::string_view bytes);

// How many characters (code points) a UTF-8 text holds.
std::size_t CharacterCount(std::string_view utf8);

// The first `characters` characters of a UTF-8 text; a character is never split.
std::string_view FirstCharacters(std::string_view utf8, std::size_t characters);

// What a control hands over when read with room for `capacity` characters, terminator included:
// at most capacity - 1 characters of its UTF-8 text.
std::string CutToCapacity(std::string_view utf8, int capacity);

}  // namespace tavrine
