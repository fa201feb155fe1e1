/*
 * Writes the picture as SVG text, appended to one string in the order of the drawing calls, so
 * later shapes lie over earlier ones. The constructor writes the document's head and one
 * definition per mark shape, which DrawMarks then refers to by id. Coordinates and sizes pass
 * through Number, which keeps them short. Clips are nested groups that PopClip or Finish closes,
 * and Finish hands the text over, so it must be the last call.
 */
#include "picture/svg_canvas.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "picture/mark_outline.h"
#include "picture/png_encoding.h"

namespace tavrine {

namespace {

// Indexed by the value of MarkShape, so the order here must follow the enum's.
constexpr std::string_view kMarkIds[] = {"arrow", "bike", "cross"};

std::string_view MarkId(MarkShape shape) {
  return kMarkIds[static_cast<std::size_t>(shape)];
}

void AppendBase64(std::string& out, std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Three bytes become four digits and a rest counts as a full group: 4 bytes need 8 characters.
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = static_cast<uint8_t>(bytes[i]) << 16 |
                           static_cast<uint8_t>(bytes[i + 1]) << 8 |
                           static_cast<uint8_t>(bytes[i + 2]);
    out += kDigits[group >> 18];
    out += kDigits[group >> 12 & 63];
    out += kDigits[group >> 6 & 63];
    out += kDigits[group & 63];
  }
  // One or two bytes are left over; zero bits fill the group and '=' the missing digits. The
  // single byte "M" (0x4D) gives the digits 19 and 16, so "TQ==".
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const uint32_t group =
        static_cast<uint8_t>(bytes[i]) << 16 | (two ? static_cast<uint8_t>(bytes[i + 1]) << 8 : 0);
    out += kDigits[group >> 18];
    out += kDigits[group >> 12 & 63];
    out += two ? kDigits[group >> 6 & 63] : '=';
    out += '=';
  }
}

// Characters that XML 1.0 does not allow (control characters, U+FFFE, U+FFFF) are left out;
// the markup characters are escaped. The text is UTF-8 already.
void AppendXmlText(std::string& out, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    if (byte == 0xEF && utf8.substr(i + 1, 2) == "\xBF\xBE") {
      // Skips the two continuation bytes; the loop's own step passes the lead byte.
      i += 2;
      continue;
    }
    if (byte == 0xEF && utf8.substr(i + 1, 2) == "\xBF\xBF") {
      i += 2;
      continue;
    }
    // Quotes stay as they are, which holds for element content but not for attribute values.
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

SvgCanvas::SvgCanvas(PictureSize size) {
  text_ =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"";
  // The viewBox equals the pixel size, so one SVG unit is one picture pixel and coordinates need
  // no scaling.
  text_ += " width=\"" + std::to_string(size.width) + "px\" height=\"" +
           std::to_string(size.height) + "px\" viewBox=\"0 0 " + std::to_string(size.width) + " " +
           std::to_string(size.height) +
           "\" font-family=\"sans-serif\" xml:space=\"preserve\">\n<defs>\n";
  for (const MarkShape shape :
       {MarkShape::kArrow, MarkShape::kBikeDiamond, MarkShape::kUnknownCross}) {
    // Outlined at the origin and pointing north, so that each use needs just a turn and a shift.
    // The path names no colour, which lets it inherit the one of the group around the use.
    const auto corners = MarkOutline({0.0, 0.0}, 0, shape);
    text_ += "<path id=\"";
    text_ += MarkId(shape);
    text_ += "\" d=\"";
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // The cross starts a second line at corner 2 instead of joining it to corner 1, and it is
      // not closed below.
      const bool move = i == 0 || (shape == MarkShape::kUnknownCross && i == 2);
      text_ += move ? 'M' : 'L';
      Number(corners[i].x);
      text_ += ',';
      Number(corners[i].y);
    }
    if (shape != MarkShape::kUnknownCross) text_ += 'Z';
    text_ += "\"/>\n";
  }
  text_ += "</defs>\n";
}

void SvgCanvas::Number(double value) {
  std::array<char, 32> digits;
  // std::to_chars ignores the locale, so the decimal sign is a point, as SVG needs, and never a
  // comma.
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, 2);
  std::string_view number(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
  // A value too long for the buffer is written as 0.
  if (result.ec != std::errc{}) number = "0";
  // Drops trailing zeros and then the point: "12.50" becomes "12.5" and "10.00" becomes "10".
  // Stopping at the point protects the zeros of the whole part.
  while (number.find('.') != std::string_view::npos &&
         (number.back() == '0' || number.back() == '.')) {
    const bool point = number.back() == '.';
    number.remove_suffix(1);
    if (point) break;
  }
  // A tiny negative such as -0.001 is rounded to "-0.00" and trimmed to "-0".
  if (number == "-0") number = "0";
  text_ += number;
}

void SvgCanvas::Attribute(const char* name, double value) {
  text_ += ' ';
  text_ += name;
  text_ += "=\"";
  Number(value);
  text_ += '"';
}

void SvgCanvas::ColourAttribute(const char* name, Rgb colour) {
  static constexpr char kHex[] = "0123456789abcdef";
  text_ += ' ';
  text_ += name;
  text_ += "=\"#";
  for (const uint8_t channel : {colour.red, colour.green, colour.blue}) {
    // Two digits per channel, high half first, so 10 is written as "0a".
    text_ += kHex[channel >> 4];
    text_ += kHex[channel & 15];
  }
  text_ += '"';
}

void SvgCanvas::RectAttributes(const ScreenRect& rect) {
  Attribute("x", rect.left);
  Attribute("y", rect.top);
  Attribute("width", rect.width);
  Attribute("height", rect.height);
}

void SvgCanvas::FillRect(const ScreenRect& rect, Rgb colour) {
  text_ += "<rect";
  RectAttributes(rect);
  ColourAttribute("fill", colour);
  text_ += "/>\n";
}

void SvgCanvas::StrokeRect(const ScreenRect& rect, Rgb colour, double lineWidth) {
  text_ += "<rect";
  RectAttributes(rect);
  text_ += " fill=\"none\"";
  ColourAttribute("stroke", colour);
  Attribute("stroke-width", lineWidth);
  text_ += "/>\n";
}

void SvgCanvas::StrokeLine(ScreenPoint from, ScreenPoint to, Rgb colour, double lineWidth) {
  text_ += "<line";
  Attribute("x1", from.x);
  Attribute("y1", from.y);
  Attribute("x2", to.x);
  Attribute("y2", to.y);
  ColourAttribute("stroke", colour);
  Attribute("stroke-width", lineWidth);
  text_ += "/>\n";
}

// The style is written once on the group and inherited by its marks, which keeps each mark's own
// text short.
void SvgCanvas::DrawMarks(const MarkStyle& style, std::span<const ScreenMark> marks) {
  text_ += "<g";
  // The cross consists of open lines, so it is stroked; the other shapes are filled.
  if (style.shape == MarkShape::kUnknownCross) {
    text_ += " fill=\"none\"";
    ColourAttribute("stroke", style.colour);
    Attribute("stroke-width", kCrossLineWidth);
  } else {
    ColourAttribute("fill", style.colour);
  }
  text_ += ">\n";
  for (const ScreenMark& mark : marks) {
    text_ += "<use xlink:href=\"#";
    text_ += MarkId(style.shape);
    // SVG applies the rightmost transform first: the mark turns about its own origin and is then
    // moved into place. With y pointing down, a positive angle turns clockwise, as `direction`
    // does.
    text_ += "\" transform=\"translate(";
    Number(mark.at.x);
    text_ += ',';
    Number(mark.at.y);
    text_ += ") rotate(";
    text_ += std::to_string(mark.direction);
    text_ += ")\"/>\n";
  }
  text_ += "</g>\n";
}

void SvgCanvas::DrawImage(const MapBackground& image, const ScreenRect& rect,
                          ImageSmoothing smoothing) {
  const std::string png = EncodeArgbAsPng(
      image, smoothing == ImageSmoothing::kBlocks ? PngPacking::kStored : PngPacking::kCompressed);
  // Without PNG bytes, the element is left out altogether.
  if (png.empty()) return;
  text_ += "<image";
  RectAttributes(rect);
  // Lets the image stretch to the rectangle even where the proportions differ.
  text_ += " preserveAspectRatio=\"none\"";
  if (smoothing == ImageSmoothing::kBlocks) {
    // Both the attribute and the CSS property are given, for viewers that know just one of them.
    text_ += " image-rendering=\"optimizeSpeed\" style=\"image-rendering:pixelated\"";
  }
  text_ += " xlink:href=\"data:image/png;base64,";
  AppendBase64(text_, png);
  text_ += "\"/>\n";
}

void SvgCanvas::DrawText(std::string_view utf8, ScreenPoint anchor, TextAlign align,
                         const TextStyle& style, Rgb colour) {
  text_ += "<text";
  Attribute("x", anchor.x);
  Attribute("y", anchor.y);
  Attribute("font-size", style.size);
  if (style.bold) text_ += " font-weight=\"bold\"";
  // Left alignment needs no attribute, because SVG anchors text at its start by default.
  if (align == TextAlign::kCentre) text_ += " text-anchor=\"middle\"";
  if (align == TextAlign::kRight) text_ += " text-anchor=\"end\"";
  ColourAttribute("fill", colour);
  text_ += '>';
  AppendXmlText(text_, utf8);
  text_ += "</text>\n";
}

// Advances close to those of the common sans-serif faces: digits a little wider than the
// average letter, bold wider again.
double SvgCanvas::TextWidth(std::string_view utf8, const TextStyle& style) {
  // Counts code points, not bytes: bold "A10" at size 10 gives (0.6 + 0.64 + 0.64) * 10 * 1.1 =
  // 20.68 pixels.
  double ems = 0.0;
  for (const char c : utf8) {
    if ((static_cast<uint8_t>(c) & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence
    ems += c >= '0' && c <= '9' ? 0.64 : 0.6;
  }
  return ems * style.size * (style.bold ? 1.1 : 1.0);
}

void SvgCanvas::PushClip(const ScreenRect& rect) {
  // clipsMade_ only grows, so an id is not reused after a PopClip, while clipsOpen_ counts the
  // groups still to be closed.
  const std::string id = "clip" + std::to_string(++clipsMade_);
  text_ += "<clipPath id=\"" + id + "\"><rect";
  RectAttributes(rect);
  // The group stays open, so a clip pushed inside it is cut by this one too.
  text_ += "/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
  ++clipsOpen_;
}

void SvgCanvas::PopClip() {
  // A pop without a push is ignored; it would otherwise write a closing tag that matches no clip
  // group.
  if (clipsOpen_ == 0) return;
  text_ += "</g>\n";
  --clipsOpen_;
}

std::string SvgCanvas::Finish() {
  while (clipsOpen_ > 0) PopClip();
  text_ += "</svg>\n";
  return std::move(text_);
}

}  // namespace tavrine
