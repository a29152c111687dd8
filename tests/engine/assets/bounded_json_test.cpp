#include "engine/assets/bounded_json.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string nested(int depth, const char* open, const char* close, const char* inner = "1") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(BoundedJsonTest, ObjectsKeepTheirOrderAndARepeatedNameReplacesInPlace) {
  const engine::BoundedJson json =
      engine::parseBoundedJson(R"({"z": 1, "a": [true, null, "t"], "z": {"y": 2.5, "b": -3}})");
  ASSERT_TRUE(json.value) << json.error;
  EXPECT_EQ(json.value->dump(), R"({"z":{"y":2.5,"b":-3},"a":[true,null,"t"]})");
}

TEST(BoundedJsonTest, TextsThatCannotBeReadSayWhy) {
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {R"({"a":1e999})", "is not JSON: [json.exception.out_of_range.406] number overflow"},
      {"-1e400", "is not JSON: [json.exception.out_of_range.406] number overflow"},
      {"{\"a\": ", "is not JSON: [json.exception.parse_error.101]"},
      {"{} trailing", "is not JSON: [json.exception.parse_error.101]"},
      {nested(engine::kMaxJsonDepth + 1, "[", "]"), "nests deeper than 512 levels"},
      {nested(100000, "{\"a\":", "}"), "nests deeper than 512 levels"},
      {nested(100000, "[", "]"), "nests deeper than 512 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const engine::BoundedJson json = engine::parseBoundedJson(c.text);
    EXPECT_FALSE(json.value);
    EXPECT_EQ(json.error.rfind(c.error, 0), 0u) << json.error;
  }
}

TEST(BoundedJsonTest, NestingUpToTheBoundIsRead) {
  const engine::BoundedJson json =
      engine::parseBoundedJson(nested(engine::kMaxJsonDepth, "{\"a\":", "}"));
  ASSERT_TRUE(json.value) << json.error;
  EXPECT_EQ(json.value->dump().size(), 6u * engine::kMaxJsonDepth + 1);
}

}  // namespace
