#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tavrine {

// The dialog logic's texts are bytes, carried one 16-bit code unit per byte. On screen those
// bytes read as UTF-8, the encoding of file names here, unless they are not UTF-8 at all (a
// setting written in Latin-1, say): then each byte shows as the character of the same value.
// Every window backend turns texts with these, so that all of them show the same characters.

// The low byte of each code unit, and back.
std::string UnitBytes(std::u16string_view units);
std::u16string BytesAsUnits(std::string_view bytes);

// The logic's text as the operator reads it, in UTF-16.
std::u16string ScreenTextOf(std::u16string_view units);
// The operator's UTF-16 text as UTF-8 bytes, one code unit per byte. A lone surrogate becomes
// U+FFFD.
std::u16string UnitsOfScreenText(std::u16string_view text);

// At most capacity - 1 code units of a text; a text that shows as UTF-8 loses whole characters
// only.
std::u16string CutToCapacity(std::u16string units, int capacity);

// The texts the program set into the controls and how each shows. A control that still shows
// its text reads back as exactly the program's code units, bytes that are not UTF-8 included;
// one the operator changed reads back as UTF-8.
class ProgramTexts {
 public:
  void Remember(int id, std::u16string units, std::u16string shown);
  std::u16string ReadBack(int id, std::u16string_view shown) const;

 private:
  struct Set {
    std::u16string units;
    std::u16string shown;
  };
  std::map<int, Set> texts_;
};

}  // namespace tavrine
