/*
 * Turns one scanned row into a world object, and holds the number and position parsers that this
 * takes. ReadWorldObject checks the value count, then the object ID, then the position, and the
 * first that fails ends the row with its message; a bad UID or instance merely leaves that field
 * empty. The parsers share one rule: a text counts only when it is used up to its end, so a number
 * with a tail is refused rather than shortened. They work on views of the caller's text and copy
 * none of it.
 */
#include "world/world_object.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "config/single_precision.h"
#include "world/world_messages.h"

namespace tavrine {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of a decimal number of at most 15 digits with a point but no exponent, as positions
// are written; none for any other. Its digits make a whole number that a double holds exactly, so
// one division by an exact power of ten rounds just as reading the text would.
std::optional<double> ShortDecimal(std::string_view number) {
  // Indexed by the count of decimals, which the limit of 15 digits keeps within the table.
  static constexpr std::array<double, 16> kPowersOfTen{
      1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // Reads front() unchecked, so the text must not be empty; Number() passes at least a digit or a
  // point.
  const bool negative = number.front() == '-';
  if (negative) number.remove_prefix(1);
  uint64_t digits = 0;
  int digitCount = 0;
  int decimals = -1;
  for (const char c : number) {
    if (c == '.') {
      if (decimals >= 0) return std::nullopt;
      decimals = 0;
      continue;
    }
    // Leading zeros count as digits too: "0.000000000000001" has 16 and is left to
    // std::from_chars, as is a number with an exponent, whose "e" is no digit.
    if (!IsDigit(c) || ++digitCount > 15) return std::nullopt;
    digits = digits * 10 + static_cast<uint64_t>(c - '0');
    if (decimals >= 0) ++decimals;
  }
  if (digitCount == 0) return std::nullopt;
  // "-12.50" gives digits 1250 and decimals 2, so 1250 / 100 = 12.5, negated below. Without a
  // point decimals is still -1, and the division is by 1.
  const double value = static_cast<double>(digits) / kPowersOfTen[std::max(decimals, 0)];
  return negative ? -value : value;
}

// Reads the characters of the position one part at a time.
class PositionText {
 public:
  explicit PositionText(std::string_view text) : rest_(text) {}

  // Moves past the character only when it matches; on a mismatch just the blanks before it are
  // gone.
  bool Take(char expected) {
    SkipBlanks();
    if (rest_.empty() || rest_.front() != expected) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // A decimal number: sign, digits with an optional point, an optional exponent. No "inf",
  // "nan" or hex, which std::from_chars would take.
  std::optional<double> Number() {
    SkipBlanks();
    std::size_t length = 0;
    if (length < rest_.size() && (rest_[length] == '-' || rest_[length] == '+')) ++length;
    const std::size_t digitsFrom = length;
    while (length < rest_.size() && (IsDigit(rest_[length]) || rest_[length] == '.')) ++length;
    // A lone sign, or a second one as in "+-5", ends here, which also keeps `number` from being
    // empty below.
    if (length == digitsFrom) return std::nullopt;
    if (length < rest_.size() && (rest_[length] == 'e' || rest_[length] == 'E')) {
      ++length;
      if (length < rest_.size() && (rest_[length] == '-' || rest_[length] == '+')) ++length;
      while (length < rest_.size() && IsDigit(rest_[length])) ++length;
    }
    std::string_view number = rest_.substr(0, length);
    // std::from_chars takes a leading minus but no plus. `length` still counts the plus, so rest_
    // moves past it as well.
    if (number.front() == '+') number.remove_prefix(1);
    if (const std::optional<double> value = ShortDecimal(number)) {
      rest_.remove_prefix(length);
      return value;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The loop above lets "1.2.3" and "1e" through; std::from_chars stops early on both, and the
    // comparison of `end` refuses them. A value out of a double's range, such as 1e999, comes back
    // as an error.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    rest_.remove_prefix(length);
    return value;
  }

  bool AtEnd() {
    SkipBlanks();
    return rest_.empty();
  }

 private:
  void SkipBlanks() {
    while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
  }
  std::string_view rest_;
};

// The number the database stores for a UID of decimal digits, leading zeros left out.
std::optional<uint64_t> StoredUid(const SqlValue& value) {
  // The start of a longer run of digits would read as a different UID, so a cut value gives none.
  if (value.kind == SqlValue::Kind::kNull || value.Cut()) return std::nullopt;
  const std::string_view digits = Trimmed(value.text);
  if (digits.empty()) return std::nullopt;
  uint64_t uid = 0;
  // For an unsigned type std::from_chars takes no sign, so "-5" gives none, while "00042" gives
  // 42.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), uid);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return uid;
}

}  // namespace

std::optional<int64_t> ReadWholeNumber(std::string_view text) {
  text = Trimmed(text);
  // The plus goes only when a digit follows; otherwise "+-5" would become "-5" and be read as a
  // number.
  if (text.size() > 1 && text.front() == '+' && IsDigit(text[1])) text.remove_prefix(1);
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The parts must be taken in the order they are written, as each call moves the same PositionText
// on. "[90,[100.5,200,0]]" gives the point (100.5, 200); direction and z must be numbers but are
// then dropped.
std::optional<MapPoint> ReadPosition(std::string_view text) {
  PositionText position(text);
  if (!position.Take('[')) return std::nullopt;
  const std::optional<double> direction = position.Number();
  if (!direction || !position.Take(',') || !position.Take('[')) return std::nullopt;
  const std::optional<double> x = position.Number();
  if (!x || !position.Take(',')) return std::nullopt;
  const std::optional<double> y = position.Number();
  if (!y || !position.Take(',')) return std::nullopt;
  const std::optional<double> z = position.Number();
  if (!z || !position.Take(']') || !position.Take(']') || !position.AtEnd()) return std::nullopt;
  const MapPoint point{ToSingle(*x), ToSingle(*y)};
  // A number can fit a double and still be too large for single precision, so finiteness is tested
  // after the conversion.
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
  return point;
}

std::string_view ReadWorldObject(const ScannedRow& row, WorldObject& object) {
  using namespace world_columns;
  // Comes before the values are indexed, since the position is the eighth.
  if (row.valueCount < kLeastValues) return world_messages::kTooFewValues;
  const SqlValue& id = row.values[kObjectId];
  const std::optional<int64_t> idNumber =
      id.kind == SqlValue::Kind::kNull || id.Cut() ? std::nullopt : ReadWholeNumber(id.text);
  if (!idNumber) return world_messages::kObjectIdNotWhole;
  const SqlValue& position = row.values[kPosition];
  const std::optional<MapPoint> point = position.kind == SqlValue::Kind::kString && !position.Cut()
                                            ? ReadPosition(position.text)
                                            : std::nullopt;
  if (!point) return world_messages::kNotAPosition;
  const SqlValue& instance = row.values[kInstance];
  const SqlValue& className = row.values[kClassName];
  // Nothing is written before the ID and the position have passed, so a refused row leaves
  // `object` as it was. From here each field is set, so an object used again for the next row
  // keeps nothing of the last.
  object.id = *idNumber;
  object.uid = StoredUid(row.values[kObjectUid]);
  object.instance = instance.kind == SqlValue::Kind::kNull || instance.Cut()
                        ? std::nullopt
                        : ReadWholeNumber(instance.text);
  object.className = className.kind == SqlValue::Kind::kNull ? std::string_view()
                                                             : std::string_view(className.text);
  object.x = point->x;
  object.y = point->y;
  return {};
}

}  // namespace tavrine
