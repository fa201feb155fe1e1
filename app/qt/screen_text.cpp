#include "app/qt/screen_text.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "app/window_text.h"

namespace {

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How many bytes the character that `byte` starts takes; 1 for a byte that starts none.
qsizetype SequenceLength(char byte) {
  const auto lead = static_cast<unsigned char>(byte);
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// The end of the last whole character: the whole text, less a character cut short at its end.
qsizetype WholeCharactersEnd(QByteArrayView bytes) {
  qsizetype lead = bytes.size();
  while (lead > 0 && bytes.size() - lead < 3 && IsContinuation(bytes[lead - 1])) --lead;
  if (lead == 0) return bytes.size();
  const qsizetype present = bytes.size() - lead + 1;
  return present < SequenceLength(bytes[lead - 1]) ? lead - 1 : bytes.size();
}

// The text decoded, or nullopt when it is not UTF-8. The logic cuts long texts at a count of
// bytes, so a text of that length may end in part of a character; that part is dropped.
std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
  if (static_cast<std::size_t>(bytes.size()) == kWindowTextLimit) {
    bytes = bytes.first(WholeCharactersEnd(bytes));
  }
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

}  // namespace

QByteArray UnitBytes(std::u16string_view units) {
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(units.size()));
  for (const char16_t unit : units) bytes.append(static_cast<char>(unit & 0xFF));
  return bytes;
}

std::u16string BytesAsUnits(QByteArrayView bytes) {
  std::u16string units;
  units.reserve(static_cast<std::size_t>(bytes.size()));
  for (const char byte : bytes)
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(byte)));
  return units;
}

QString ToScreenText(std::u16string_view units) {
  // Plain ASCII, most messages, reads the same in every encoding: no decoding needed.
  if (std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit < 0x80; })) {
    return QString(reinterpret_cast<const QChar*>(units.data()),
                   static_cast<qsizetype>(units.size()));
  }
  const QByteArray bytes = UnitBytes(units);
  std::optional<QString> text = DecodeUtf8(bytes);
  return text ? *std::move(text) : QString::fromLatin1(bytes);
}

std::u16string FromScreenText(const QString& text) {
  return BytesAsUnits(text.toUtf8());
}

std::u16string CutToCapacity(std::u16string units, int capacity) {
  if (capacity < 1) return {};
  const auto keep = static_cast<std::size_t>(capacity - 1);
  if (units.size() <= keep) return units;
  const QByteArray bytes = UnitBytes(units);
  qsizetype end = static_cast<qsizetype>(keep);
  if (DecodeUtf8(bytes)) end = WholeCharactersEnd(QByteArrayView(bytes).first(end));
  units.resize(static_cast<std::size_t>(end));
  return units;
}
