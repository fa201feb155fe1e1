/*
 * Checks SVG pictures by encoding them in memory and searching the text, without an XML parser.
 * Svg does the encoding, Occurrences and AttributeAfter look up elements and attributes, and
 * EmbeddedImage decodes a PNG held in the text back to pixels. Expected positions come from a
 * MapTransform built with the same subject, size and view as the picture, so the tests compare the
 * drawing with the transform instead of fixed coordinates. They cover marks, legend, density
 * image, background and the escaping of names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "map/png_reader.h"
#include "picture/background_image.h"
#include "picture/picture_output.h"
#include "tests/picture/picture_test_support.h"

namespace tavrine {

namespace {

constexpr PictureSize kSvgSize{640, 480};

// The check is EXPECT_TRUE because GoogleTest's ASSERT macros work only in functions that return
// void. After a failure the caller still gets whatever is in bytes.
std::string Svg(const PlacementCollector& collector, const MapView& view = {}) {
  std::string bytes, errorText;
  EXPECT_TRUE(EncodePicture(collector, kSvgSize, view, "map.svg", bytes, errorText)) << errorText;
  return bytes;
}

// Counts matches that do not overlap. The part must not be empty, or the search would never move
// forward.
std::size_t Occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// The value of the first `name="..."` attribute after `from`.
std::string AttributeAfter(std::string_view text, std::size_t from, std::string_view name) {
  // The leading space keeps a short name such as x from matching the end of a longer one. The
  // search does not stop at the end of the tag, so an attribute missing there would be taken from
  // a later element.
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t start = text.find(key, from) + key.size();
  return std::string(text.substr(start, text.find('"', start) - start));
}

// Each character adds six bits, and a byte is taken from the top as soon as eight are held. For
// "TW" the values 19 and 22 give 1238 in twelve bits; shifted right by 4 that is 77, the letter M,
// and four bits wait for the next character. Bits already used may stay in the number, since the
// mask cuts them off.
std::string DecodeBase64(std::string_view text) {
  const std::string_view digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  uint32_t bits = 0;
  int held = 0;
  for (const char c : text) {
    if (c == '=') break;
    bits = bits << 6 | static_cast<uint32_t>(digits.find(c));
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes += static_cast<char>(bits >> held & 0xFF);
    }
  }
  return bytes;
}

// The image embedded in the first <image> element at or after `from`, decoded.
std::optional<RgbaImage> EmbeddedImage(const std::string& svg, std::size_t from = 0) {
  const std::string prefix = "xlink:href=\"data:image/png;base64,";
  const std::size_t data = svg.find(prefix, svg.find("<image ", from));
  // Without an <image> element the inner find returns npos, and a search from npos finds nothing,
  // so the result is nullopt.
  if (data == std::string::npos) return std::nullopt;
  const std::size_t start = data + prefix.size();
  const std::string png = DecodeBase64(svg.substr(start, svg.find('"', start) - start));
  std::string errorText;
  auto image =
      ReadPngBytes(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()), errorText);
  EXPECT_TRUE(image) << errorText;
  return image;
}

// Every TYPE's marks, the unknown TYPE's crosses included, one per vehicle, each where the
// transform puts its vehicle; the legend adds one mark per TYPE.
TEST(SvgPicture, OneMarkPerVehicleAtItsPlaceInItsTypesGroup) {
  PlacementCollector collector(SquareMapSubject());
  const struct {
    float x, y;
    int32_t typeIndex, direction;
  } vehicles[] = {{250.0f, 400.0f, 0, 30},
                  {400.0f, 600.0f, 1, 90},
                  {550.0f, 200.0f, 2, 180},
                  {700.0f, 650.0f, -1, 0},
                  {260.0f, 420.0f, 0, 359}};
  for (const auto& v : vehicles) collector.Add(PlacementAt(v.x, v.y, v.typeIndex, v.direction));
  const std::string svg = Svg(collector);
  const std::size_t legendMarks = 4;  // three TYPEs and the unknown one
  // Five vehicles and four legend marks make nine.
  EXPECT_EQ(Occurrences(svg, "<use "), std::size(vehicles) + legendMarks);
  // One vehicle has the unknown TYPE and one is a bike; the second mark of each shape is the
  // legend's.
  EXPECT_EQ(Occurrences(svg, "xlink:href=\"#cross\""), 1u + 1u);
  EXPECT_EQ(Occurrences(svg, "xlink:href=\"#bike\""), 1u + 1u);

  // Must use the size and default view that Svg draws with, or the positions would not agree.
  const MapTransform transform(collector.Subject(), kSvgSize, {});
  for (const auto& v : vehicles) {
    SCOPED_TRACE(v.x);
    const ScreenPoint at = transform.ToScreen(v.x, v.y);
    std::size_t found = std::string::npos;
    for (std::size_t use = svg.find("translate("); use != std::string::npos;
         use = svg.find("translate(", use + 1)) {
      double x = 0.0, y = 0.0;
      int direction = 0;
      // A result of 3 means that both coordinates and the rotation were read, so a translate
      // without a rotation is passed over. The tolerance of 0.006 leaves room for coordinates
      // rounded to two decimals, which are off by at most 0.005.
      if (std::sscanf(svg.c_str() + use, "translate(%lf,%lf) rotate(%d)", &x, &y, &direction) ==
              3 &&
          std::abs(x - at.x) < 0.006 && std::abs(y - at.y) < 0.006 && direction == v.direction) {
        found = use;
      }
    }
    ASSERT_NE(found, std::string::npos);
    // The mark's group, the nearest one opening before it, has the TYPE's colour.
    const std::size_t group = svg.rfind("<g ", found);
    const Rgb colour = collector.StyleOf(v.typeIndex).colour;
    // Room for the hash, six hex digits and the closing zero.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    // The unknown TYPE's cross carries its colour as stroke, the other shapes as fill.
    EXPECT_EQ(AttributeAfter(svg, group, v.typeIndex < 0 ? "stroke" : "fill"), hex);
  }
}

TEST(SvgPicture, LegendNamesEveryTypeWithItsCountAndTheTotal) {
  PlacementCollector collector(SquareMapSubject());
  for (int i = 0; i < 7; ++i) collector.Add(PlacementAt(300.0f + i, 300.0f, 0));
  for (int i = 0; i < 12; ++i) collector.Add(PlacementAt(300.0f, 500.0f + i, 2));
  const std::string svg = Svg(collector);
  const struct {
    const char* label;
    const char* count;
  } rows[] = {{"CARS", "7"}, {"TRUK", "0"}, {"BIKE (bike)", "12"}, {"total", "19"}};
  for (const auto& row : rows) {
    // The bracket before the label and the closing tag after it make this match a whole text, not
    // part of a longer one.
    const std::size_t label = svg.find(std::string(">") + row.label + "</text>");
    ASSERT_NE(label, std::string::npos) << row.label;
    // The count stands right-aligned on the label's baseline, just before it.
    const std::size_t labelTag = svg.rfind("<text ", label);
    // Starting one character before the label's own tag makes the backward search find the
    // previous text element.
    const std::size_t count = svg.rfind("<text ", labelTag - 1);
    EXPECT_EQ(AttributeAfter(svg, count, "text-anchor"), "end");
    // The 7 is the length of "</text>". With the closing tag included, a count of 7 cannot match
    // the start of a longer number.
    EXPECT_EQ(svg.substr(svg.find('>', count) + 1, std::string_view(row.count).size() + 7),
              std::string(row.count) + "</text>")
        << row.label;
    EXPECT_EQ(AttributeAfter(svg, count, "y"), AttributeAfter(svg, labelTag, "y"));
  }
  EXPECT_NE(svg.find(">one mark per vehicle</text>"), std::string::npos);
}

TEST(SvgPicture, PastTheMarkLimitShowsTheDensityImageNotMarks) {
  PlacementCollector collector(SquareMapSubject(), 10);
  for (int i = 0; i < 50; ++i) collector.Add(PlacementAt(300.0f + i, 300.0f, i % 3));
  ASSERT_TRUE(collector.ShowsDensity());
  const std::string svg = Svg(collector);
  // The TYPE indexes are 0 to 2, so the legend has no row for unknown TYPEs.
  EXPECT_EQ(Occurrences(svg, "<use "), 3u);  // the legend's marks only
  ASSERT_EQ(Occurrences(svg, "<image "), 1u);
  EXPECT_NE(svg.find("image-rendering:pixelated"), std::string::npos);
  EXPECT_NE(svg.find(">50</text>"), std::string::npos);
  EXPECT_NE(svg.find(">density: 256 x 256 cells</text>"), std::string::npos);
  // The grid's cells, one pixel each: the cells that hold vehicles show, the others are clear.
  const std::optional<RgbaImage> cells = EmbeddedImage(svg);
  ASSERT_TRUE(cells);
  const DensityGrid& grid = collector.Density();
  ASSERT_EQ(cells->width, grid.Columns());
  ASSERT_EQ(cells->height, grid.Rows());
  int shown = 0;
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    for (int32_t column = 0; column < grid.Columns(); ++column) {
      // Pixels lie row by row with four bytes each, alpha last. With 256 columns, column 2 of row
      // 1 has its alpha at (256 + 2) * 4 + 3 = 1035.
      const uint8_t alpha =
          cells->rgba[(static_cast<std::size_t>(row) * grid.Columns() + column) * 4 + 3];
      EXPECT_EQ(alpha > 0, grid.CountAt(column, row) > 0) << column << ", " << row;
      shown += alpha > 0;
    }
  }
  // The vehicles span 49 map units and a cell is 600 / 256, about 2.3 units wide, so they must
  // spread over several cells.
  EXPECT_GT(shown, 1);
}

// The background is embedded as a PNG of its own pixels, stretched over the map bounds, and left
// out when the view hides it.
TEST(SvgPicture, BackgroundIsAnEmbeddedPngOverTheMapBounds) {
  PlacementCollector collector(SquareMapSubject());
  RgbaImage image;
  image.width = 3;
  image.height = 2;
  // Four opaque pixels, then one half transparent and one fully clear.
  image.rgba = {255, 0,  0,  255, 0,   255, 0,  255, 0, 0, 255, 255,
                10,  20, 30, 255, 200, 100, 50, 128, 0, 0, 0,   0};
  collector.SetBackground(MakeMapBackground(&image));
  const std::string svg = Svg(collector);
  const std::optional<RgbaImage> decoded = EmbeddedImage(svg);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  // The first 16 bytes are the four opaque pixels, which must come back exactly.
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(decoded->rgba[i], image.rgba[i]) << i;
  // Red 200 at alpha 128 is stored as about 100, and 100 * 255 / 128 gives back 199, hence the
  // tolerance of 1.
  EXPECT_NEAR(decoded->rgba[16], 200, 1);  // half transparent: premultiplied and back
  EXPECT_EQ(decoded->rgba[23], 0);

  const std::size_t tag = svg.find("<image ");
  const MapTransform transform(collector.Subject(), kSvgSize, {});
  // The map bounds reach from 0 to 1000 both ways, and north is the larger y, so this is their top
  // left corner on screen.
  const ScreenPoint northWest = transform.ToScreen(0.0, 1000.0);
  EXPECT_NEAR(std::stod(AttributeAfter(svg, tag, "x")), northWest.x, 0.01);
  EXPECT_NEAR(std::stod(AttributeAfter(svg, tag, "y")), northWest.y, 0.01);

  MapView hidden;
  hidden.showBackground = false;
  EXPECT_EQ(Svg(collector, hidden).find("<image "), std::string::npos);
}

// Names come from files: markup characters are escaped, characters that XML forbids left out.
TEST(SvgPicture, NamesWithMarkupOrControlCharactersStayWellFormed) {
  PictureSubject subject = SquareMapSubject();
  subject.fileName = "a<b>&\"c\x01\x1f.sql";
  // The bytes ef bf be are U+FFFE, which XML forbids. The byte 7f is a control character that XML
  // 1.0 allows, so it has to stay.
  subject.types[0].name = "T\xef\xbf\xbe\x7fX";
  PlacementCollector collector(subject);
  collector.Add(PlacementAt(500.0f, 400.0f, 0));
  const std::string svg = Svg(collector);
  // The quote stays as it is because it needs escaping only inside attribute values.
  EXPECT_NE(svg.find(">a&lt;b&gt;&amp;\"c.sql, 1 vehicles, seed 1018885</text>"),
            std::string::npos);
  EXPECT_NE(svg.find(">T\x7fX</text>"), std::string::npos);
  EXPECT_EQ(svg.find('\x01'), std::string::npos);
}

}  // namespace

}  // namespace tavrine
