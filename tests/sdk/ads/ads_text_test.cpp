/*
 * Checks the text helpers at their edges: reading a 32-bit integer from text, quoting a string as
 * JSON and turning a double into an int. The tests share no state.
 */
#include "sdk/ads/ads_text.hpp"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

namespace {

using rodove::sdk::jsonNumberToInt;
using rodove::sdk::jsonQuote;
using rodove::sdk::parseInt32;

TEST(AdsTextTest, Integers) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // Spaces around the number and one leading sign are accepted, but leftover characters are not;
  // 2147483648 is one past the int maximum and gives no value instead of wrapping.
  const Case cases[] = {{"0", 0},
                        {"-12", -12},
                        {" 7 ", 7},
                        {"+3", 3},
                        {"", std::nullopt},
                        {" ", std::nullopt},
                        {"x", std::nullopt},
                        {"3x", std::nullopt},
                        {"1.5", std::nullopt},
                        {"+-1", std::nullopt},
                        {"-", std::nullopt},
                        {"2147483647", 2147483647},
                        {"2147483648", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseInt32(c.text), c.value);
  }
}

TEST(AdsTextTest, QuotingKeepsPlainTextAndEscapesTheRest) {
  EXPECT_EQ(jsonQuote("cir:3#re:0,10"), "\"cir:3#re:0,10\"");
  // The bytes c3 a9 form one UTF-8 character and must pass through unescaped.
  EXPECT_EQ(jsonQuote("h\xc3\xa9"), "\"h\xc3\xa9\"");
  EXPECT_EQ(jsonQuote("a\"b\\c\n\t\x01"), R"("a\"b\\c\n\t\u0001")");
}

TEST(AdsTextTest, NumbersToInt) {
  EXPECT_EQ(jsonNumberToInt(3.9), 3);
  EXPECT_EQ(jsonNumberToInt(-3.9), -3);
  // Out-of-range values clamp to the nearest int limit, while NaN becomes 0.
  EXPECT_EQ(jsonNumberToInt(1e12), std::numeric_limits<int>::max());
  EXPECT_EQ(jsonNumberToInt(-1e12), std::numeric_limits<int>::min());
  EXPECT_EQ(jsonNumberToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
