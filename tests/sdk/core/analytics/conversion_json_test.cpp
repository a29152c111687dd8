/*
 * Checks the JSON text that close() returns after add() calls: entries keep their call order, and
 * keys and values are escaped alike.
 */
#include "sdk/core/analytics/conversion_json.hpp"

#include <gtest/gtest.h>

namespace {

using rodove::sdk::ConversionJson;

TEST(ConversionJsonTest, PlainEntriesKeepTheBlankAfterEachKey) {
  ConversionJson json;
  json.add("media_source", "googleadwords_int");
  json.add("campaign", "summer");
  EXPECT_EQ(json.close(), R"({"media_source ":"googleadwords_int","campaign ":"summer"})");
}

TEST(ConversionJsonTest, QuotesBackslashesAndControlCharactersAreEscaped) {
  ConversionJson json;
  json.add("campaign", "say \"hi\" \\ now\n\x01");
  json.add("k\"ey", "caf\xC3\xA9");
  EXPECT_EQ(json.close(), R"({"campaign ":"say \"hi\" \\ now\n\u0001","k\"ey ":"café"})");
}

TEST(ConversionJsonTest, NoEntriesGiveAnEmptyObject) {
  EXPECT_EQ(ConversionJson().close(), "{}");
}

}  // namespace
