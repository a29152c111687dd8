#include "sdk/core/json/json_value.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

using MyJson::JsonList;
using MyJson::JsonMap;
using MyJson::JsonValue;

TEST(JsonValueTest, AccessorsOfAnotherKindGiveNeutralAnswers) {
  const JsonValue values[] = {JsonValue(),          JsonValue(true),
                              JsonValue(2.5),       JsonValue("s"),
                              JsonValue(JsonMap()), JsonValue(JsonList{JsonValue(1.0)})};
  const JsonValue::Kind kinds[] = {JsonValue::Kind::Null,   JsonValue::Kind::Bool,
                                   JsonValue::Kind::Number, JsonValue::Kind::String,
                                   JsonValue::Kind::Map,    JsonValue::Kind::List};
  for (int i = 0; i < 6; ++i) {
    const JsonValue& v = values[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(v.kind(), kinds[i]);
    EXPECT_EQ(v.isNull(), i == 0);
    EXPECT_EQ(v.isBool(), i == 1);
    EXPECT_EQ(v.isNumber(), i == 2);
    EXPECT_EQ(v.isString(), i == 3);
    EXPECT_EQ(v.isMap(), i == 4);
    EXPECT_EQ(v.isList(), i == 5);
    EXPECT_EQ(v.asBool(), i == 1);
    EXPECT_EQ(v.asDouble(), i == 2 ? 2.5 : 0.0);
    EXPECT_EQ(v.asFloat(), i == 2 ? 2.5f : 0.0f);
    EXPECT_EQ(v.asString(), i == 3 ? "s" : "");
    EXPECT_EQ(v.size(), i == 5 ? 1u : 0u);
    EXPECT_EQ(v.find("a"), nullptr);
    EXPECT_TRUE(v[1].isNull());
    EXPECT_EQ(v[0].isNumber(), i == 5);
  }
}

TEST(JsonValueTest, MapKeepsOrderAndReplacesInPlace) {
  // Past the linear limit the map switches to its index; both sides must agree.
  for (int count : {3, static_cast<int>(JsonMap::kLinearLimit) + 1, 1000}) {
    SCOPED_TRACE(count);
    JsonMap map;
    for (int i = 0; i < count; ++i) map.set("k" + std::to_string(count - i), JsonValue(double(i)));
    map.set("k1", JsonValue("last"));                       // the last-added name, replaced
    map.set("k" + std::to_string(count), JsonValue(true));  // the first name
    ASSERT_EQ(map.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(map.memberAt(0).name, "k" + std::to_string(count));
    EXPECT_TRUE(map.memberAt(0).value.asBool());
    EXPECT_EQ(map.memberAt(count - 1).name, "k1");
    EXPECT_EQ(map.memberAt(count - 1).value.asString(), "last");
    for (int i = 1; i < count - 1; ++i) {
      const JsonValue* v = map.find("k" + std::to_string(count - i));
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->asDouble(), i);
    }
    EXPECT_FALSE(map.contains("k0"));
    EXPECT_FALSE(map.contains(""));

    JsonValue value(map);
    JsonMap copy = map;
    map.set("k1", JsonValue(7.0));
    map.set("new", JsonValue());
    EXPECT_EQ(copy.find("k1")->asString(), "last");
    EXPECT_FALSE(copy.contains("new"));
    EXPECT_EQ(value.find("k1")->asString(), "last");
    EXPECT_EQ(value.size(), static_cast<std::size_t>(count));
    copy.set("k1", JsonValue(8.0));  // a copied index still finds members
    EXPECT_EQ(copy.find("k1")->asDouble(), 8.0);
    EXPECT_EQ(copy.size(), static_cast<std::size_t>(count));
  }
}

}  // namespace
