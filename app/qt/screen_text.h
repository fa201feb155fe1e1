#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string>
#include <string_view>

// The dialog logic's texts are bytes, carried one 16-bit code unit per byte. On screen those
// bytes read as UTF-8, the encoding of file names here, unless they are not UTF-8 at all (a
// setting written in Latin-1, say): then each byte shows as the character of the same value.

// The low byte of each code unit, and back.
QByteArray UnitBytes(std::u16string_view units);
std::u16string BytesAsUnits(QByteArrayView bytes);

// The logic's text as the operator reads it.
QString ToScreenText(std::u16string_view units);
// The operator's text as UTF-8 bytes, one code unit per byte.
std::u16string FromScreenText(const QString& text);

// At most capacity - 1 code units of a text; a text that shows as UTF-8 loses whole characters
// only.
std::u16string CutToCapacity(std::u16string units, int capacity);
