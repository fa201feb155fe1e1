/*
 * Pins how a comma separated line is cut into fields, and how the quote filter, the two trims and
 * the comma count treat the same characters. The field cases form a table run through one
 * parameterised test, while the helpers walk small tables of input and expected output inside a
 * single test each. No case depends on another.
 */
#include "vehicles/split_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrine {

namespace {

struct SplitCase {
  const char* name;
  std::string line;
  bool honourQuotes;
  std::vector<std::string> fields;
};

class SplitFieldsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitFieldsTest, GivesTheExpectedFields) {
  const SplitCase& c = GetParam();
  const std::string original = c.line;
  // A stale entry goes in first, so the comparison below holds only if the call replaces the
  // vector's content instead of adding to it.
  std::vector<std::string> fields = {"left over from an earlier line"};
  const int32_t count = SplitFields(c.line, fields, c.honourQuotes);
  EXPECT_EQ(fields, c.fields);
  EXPECT_EQ(count, static_cast<int32_t>(fields.size()));
  EXPECT_EQ(c.line, original);
}

// A line without a comma comes back untrimmed. That is why "x,y" in quotes gives " xy " with quote
// handling on: the quotes turn into blanks, the quoted comma goes, and no comma is left to split
// at.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitFieldsTest,
    testing::Values(
        SplitCase{"EmptyLine", "", false, {""}},
        SplitCase{"NoCommaKeepsBlanks", "  BIKE  ", false, {"  BIKE  "}},
        SplitCase{"BlanksAroundFieldsGo", " x , y ", false, {"x", "y"}},
        SplitCase{"EmptyFieldInMiddle", "x,,y", false, {"x", "", "y"}},
        SplitCase{"LeadingComma", ",x", false, {"", "x"}},
        SplitCase{"TrailingComma", "x,", false, {"x", ""}},
        SplitCase{"OnlyCommaAndBlanks", "  ,  ", false, {"", ""}},
        SplitCase{"BlanksInsideStay", " Main  rotor , 0.5 ", false, {"Main  rotor", "0.5"}},
        SplitCase{"TabIsNoBlank", "x\t,y", false, {"x\t", "y"}},
        SplitCase{"TabBeforeFieldStays", "x,\ty", false, {"x", "\ty"}},
        SplitCase{"QuotedFieldLosesQuoteBlanks", "\"x y\",z", true, {"x y", "z"}},
        SplitCase{"QuotedCommaDroppedNoSplit", "\"x,y\"", true, {" xy "}},
        SplitCase{"QuotedFuelTank", "\"Fuel, tank\", 0.0, 0.8", true, {"Fuel tank", "0.0", "0.8"}},
        SplitCase{"UnclosedQuoteDropsLaterCommas", "a, \"b, c, d", true, {"a", "b c d"}},
        SplitCase{"QuotesKeptWithoutQuoteHandling", "\"x\",y", false, {"\"x\"", "y"}},
        SplitCase{"CommaInQuotesSplitsWithoutQuoteHandling", "\"x,y\"", false, {"\"x", "y\""}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

struct FilterCase {
  std::string text;
  std::string filtered;
};

// A quote that is never closed reaches to the end of the text, so x"y,z loses its comma and
// becomes "x yz".
TEST(FilterQuotesTest, QuotesBecomeBlanksAndQuotedCommasGo) {
  const FilterCase cases[] = {
      {"", ""},
      {"plain, text", "plain, text"},
      {"\"a,b\",c", " ab ,c"},
      {"\"\"", "  "},
      {"x\"y,z", "x yz"},
      {"\"a\",\"b,c\",d", " a , bc ,d"},
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(FilterQuotes(c.text), c.filtered) << c.text;
  }
}

struct TrimCase {
  std::string text;
  std::string leadingTrimmed;
  std::string trailingTrimmed;
};

TEST(TrimBlanksTest, RemovesOnlySpacesAtTheirEndInPlace) {
  const TrimCase cases[] = {
      {"", "", ""},    {"   ", "", ""}, {"  a b  ", "a b  ", "  a b"}, {"\ta\t", "\ta\t", "\ta\t"},
      {"x", "x", "x"},
  };
  for (const TrimCase& c : cases) {
    // Each trim both changes its argument and returns the result, so the returned value and the
    // variable are compared separately.
    std::string leading = c.text;
    EXPECT_EQ(TrimLeadingBlanks(leading), c.leadingTrimmed) << '"' << c.text << '"';
    EXPECT_EQ(leading, c.leadingTrimmed);
    std::string trailing = c.text;
    EXPECT_EQ(TrimTrailingBlanks(trailing), c.trailingTrimmed) << '"' << c.text << '"';
    EXPECT_EQ(trailing, c.trailingTrimmed);
  }
}

// Quotes make no difference to the count: the comma in "," is counted too.
TEST(CountCommasTest, CountsEveryComma) {
  const std::pair<std::string, int32_t> cases[] = {
      {"", 0}, {"abc", 0}, {",", 1}, {"a,b,,c,", 4}, {"\",\"", 1}};
  for (const auto& [text, commas] : cases) {
    EXPECT_EQ(CountCommas(text), commas) << text;
  }
}

}  // namespace

}  // namespace tavrine
