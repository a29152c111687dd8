#include "engine/net/percent_encoding.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PercentEncodingTest, KeepsOnlyTheUnreservedBytes) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"{\"status\":1}", "%7B%22status%22%3A1%7D"},
      {"x=1&y=2?#/+", "x%3D1%26y%3D2%3F%23%2F%2B"},
      {"\xC3\xA9", "%C3%A9"},
      {"\n%", "%0A%25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::percentEncoded(c.text), c.encoded);
  }
}

}  // namespace
