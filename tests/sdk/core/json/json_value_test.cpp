#include "sdk/core/json/json_value.hpp"

#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sdk/core/json/json_arena.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/json/json_tree.hpp"

namespace {

using MyJson::JsonDecoder;
using MyJson::JsonMap;
using MyJson::JsonValue;
using MyJson::detail::Arena;
using MyJson::detail::JsonTree;

TEST(JsonValueTest, AccessorsOfAnotherKindGiveNeutralAnswers) {
  const JsonValue values[] = {JsonValue(),        JsonValue(true),
                              JsonValue(2.5),     JsonValue("s"),
                              JsonValue::map({}), JsonValue::list({JsonValue(1.0)})};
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
    // The neutral string is "", not a null pointer, for callers that hand data() on.
    ASSERT_NE(v.asString().data(), nullptr);
    if (i != 3) {
      EXPECT_EQ(*v.asString().data(), '\0');
    }
    EXPECT_EQ(v.size(), i == 5 ? 1u : 0u);
    EXPECT_EQ(v.asList().size(), i == 5 ? 1u : 0u);
    EXPECT_TRUE(v.asMap().empty());
    EXPECT_EQ(v.find("a"), nullptr);
    EXPECT_TRUE(v[1].isNull());
    EXPECT_EQ(v[0].isNumber(), i == 5);
  }
}

TEST(JsonValueTest, MapKeepsOrderAndReplacesInPlace) {
  // Past the linear limit the map switches to its index; both sides must agree.
  for (int count : {3, static_cast<int>(JsonMap::kLinearLimit) + 1, 1000}) {
    SCOPED_TRACE(count);
    std::vector<std::pair<std::string, JsonValue>> members;
    for (int i = 0; i < count; ++i) {
      members.emplace_back("k" + std::to_string(count - i), JsonValue(double(i)));
    }
    members.emplace_back("k1", JsonValue("last"));                       // the last name
    members.emplace_back("k" + std::to_string(count), JsonValue(true));  // the first name
    const JsonValue value = JsonValue::map(members);
    const JsonMap& map = value.asMap();
    ASSERT_EQ(map.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(map.memberAt(0).name, "k" + std::to_string(count));
    EXPECT_TRUE(map.memberAt(0).value.asBool());
    EXPECT_EQ(map.memberAt(count - 1).name, "k1");
    EXPECT_EQ(map.memberAt(count - 1).value.asString(), "last");
    EXPECT_THROW(map.memberAt(count), std::out_of_range);
    for (int i = 1; i < count - 1; ++i) {
      const JsonValue* v = map.find("k" + std::to_string(count - i));
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->asDouble(), i);
    }
    EXPECT_FALSE(map.contains("k0"));
    EXPECT_FALSE(map.contains(""));

    // A map made again from more members leaves the first one as it was; a copy of a map
    // nested in another keeps a working index.
    JsonValue copy = value;
    members.emplace_back("k1", JsonValue(7.0));
    members.emplace_back("new", JsonValue());
    const JsonValue changed = JsonValue::map(members);
    EXPECT_EQ(copy.find("k1")->asString(), "last");
    EXPECT_FALSE(copy.asMap().contains("new"));
    EXPECT_EQ(value.find("k1")->asString(), "last");
    EXPECT_EQ(value.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(copy.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(changed.find("k1")->asDouble(), 7.0);
    EXPECT_EQ(changed.size(), static_cast<std::size_t>(count) + 1);
    std::optional<JsonValue> outer = JsonValue::list({changed});
    JsonValue nested = (*outer)[0];
    outer.reset();
    EXPECT_EQ(nested.size(), static_cast<std::size_t>(count) + 1);
    EXPECT_EQ(nested.find("k1")->asDouble(), 7.0);
    EXPECT_TRUE(nested.asMap().contains("new"));
    EXPECT_EQ(nested.asMap().memberAt(0).name, "k" + std::to_string(count));
  }
}

// A copy of a member or element is a value of its own: it stays whole after the document it
// came from is gone (run under AddressSanitizer to see a stale read).
TEST(JsonValueTest, CopiesOutliveTheirDocument) {
  std::string bigMap = "{";
  for (int i = 0; i < 40; ++i) bigMap += fmt::format("\"name{}\": [{}, \"text {}\"], ", i, i, i);
  bigMap += "\"last\": {}}";
  const std::string text =
      R"({"a": {"b": [1, "two", {"c": null}], "s": "a string of some length"},)"
      R"( "big": )" +
      bigMap + "}";
  std::optional<JsonValue> document = JsonDecoder::DecodeText(text);
  ASSERT_TRUE(document->isMap());
  JsonValue a = *document->find("a");
  JsonValue list = *a.find("b");
  JsonValue string = *document->find("a")->find("s");
  JsonValue big = *document->find("big");
  JsonValue whole = *document;
  document.reset();
  // The next decode on this thread takes the freed tree's memory and writes over it.
  std::string other = text;
  bool quoted = false;
  for (char& c : other) {
    if (c == '"') quoted = !quoted;
    if (quoted && c >= 'a' && c <= 'z') c = 'q';
    if (c >= '0' && c <= '9') c = '5';
  }
  const JsonValue overwritten = JsonDecoder::DecodeText(other);
  ASSERT_TRUE(overwritten.isMap());

  EXPECT_EQ(a.size(), 2u);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].asDouble(), 1.0);
  EXPECT_EQ(list[1].asString(), "two");
  EXPECT_TRUE(list[2].find("c")->isNull());
  EXPECT_EQ(string.asString(), "a string of some length");
  EXPECT_EQ(big.size(), 41u);
  EXPECT_EQ(big.find("name17")->asList()[1].asString(), "text 17");
  EXPECT_TRUE(big.find("last")->isMap());
  EXPECT_EQ(whole.find("a")->find("b")->size(), 3u);

  // Assigning a value its own member drops the rest of it only after the copy.
  whole = *whole.find("a");
  EXPECT_EQ(whole.find("s")->asString(), "a string of some length");
  list = list[1];
  EXPECT_EQ(list.asString(), "two");
}

// Freed trees hand their memory to the thread's next decode; trees still alive keep theirs.
TEST(JsonValueTest, LiveTreesKeepTheirMemoryWhileFreedOnesAreReused) {
  auto listText = [](int n, const char* word) {
    std::string text = "[";
    for (int i = 0; i < n; ++i) text += fmt::format("{{\"{}\": {}}},", word, i);
    return text + "]";
  };
  { JsonValue freed = JsonDecoder::DecodeText(listText(5000, "first")); }
  JsonValue second = JsonDecoder::DecodeText(listText(5000, "second"));
  JsonValue third = JsonDecoder::DecodeText(listText(5000, "third"));
  { JsonValue freed = JsonDecoder::DecodeText(listText(10, "fourth")); }
  JsonValue fifth = JsonDecoder::DecodeText(listText(20000, "fifth"));
  for (int i : {0, 2500, 4999}) {
    EXPECT_EQ(second[i].find("second")->asDouble(), i);
    EXPECT_EQ(third[i].find("third")->asDouble(), i);
  }
  EXPECT_EQ(fifth[19999].find("fifth")->asDouble(), 19999);
}

// A value copied out of a tree or made by hand takes a block of its own sized to it; one
// sized too small would go on into a second block of a page or more.
TEST(JsonValueTest, CopiesAndValuesMadeByHandTakeWhatTheyNeed) {
  const JsonValue document = JsonDecoder::DecodeText(R"(["ab", {"k": "v"}])");
  std::vector<std::pair<std::string, JsonValue>> indexed;
  for (int i = 0; i <= static_cast<int>(JsonMap::kLinearLimit); ++i) {
    indexed.emplace_back(fmt::format("name{}", i), JsonValue(double(i)));
  }
  struct Case {
    const char* what;
    JsonValue value;
    std::size_t atMost;
  };
  const Case cases[] = {
      {"copy of a string", document[0], 64},
      {"copy of a map", document[1], 128},
      {"string", JsonValue("cd"), 64},
      {"list", JsonValue::list({JsonValue(1.0), JsonValue("x")}), 128},
      {"map", JsonValue::map({{"a", JsonValue(1.0)}, {"bb", JsonValue("text")}}), 192},
      {"map with an index", JsonValue::map(indexed), 576},
      {"nested", JsonValue::map({{"list", JsonValue::list({document[1], JsonValue("y")})}}), 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t bytes = JsonTree::blockBytes(c.value);
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, c.atMost);
  }
  EXPECT_EQ(cases[5].value.find("name8")->asDouble(), 8.0);
  EXPECT_EQ(cases[6].value.find("list")->asList()[0].find("k")->asString(), "v");
}

// A small tree decoded after a large one is freed leaves the large block the thread kept for
// the next large text; a thread that goes over to small texts gives the block back. On a
// thread of its own, so that nothing is kept from earlier decodes.
TEST(JsonValueTest, ASmallTreeLeavesTheLargeKeptBlock) {
  std::string large = "[";
  for (int i = 0; i < 10000; ++i) large += fmt::format("\"some text number {}\",", i);
  large += "]";
  std::thread([&] {
    { JsonValue big = JsonDecoder::DecodeText(large); }
    const std::size_t kept = Arena::keptBlockBytes();
    ASSERT_GE(kept, large.size());

    JsonValue tiny = JsonDecoder::DecodeText("\"xyz\"");
    EXPECT_LT(JsonTree::blockBytes(tiny), std::size_t{64} << 10);
    EXPECT_EQ(Arena::keptBlockBytes(), kept);
    {
      JsonValue again = JsonDecoder::DecodeText(large);
      EXPECT_EQ(JsonTree::blockBytes(again), kept);
    }

    for (int i = 1; i < Arena::kMaxPassedOver; ++i)
      JsonValue small = JsonDecoder::DecodeText("[1]");
    EXPECT_EQ(Arena::keptBlockBytes(), kept);
    JsonValue small = JsonDecoder::DecodeText("[2]");
    EXPECT_LT(Arena::keptBlockBytes(), std::size_t{64} << 10);
    EXPECT_EQ(tiny.asString(), "xyz");
    EXPECT_EQ(small[0].asDouble(), 2.0);
  }).join();
}

// Copies of a decoded tree share it; the last one to go frees it, on whatever thread.
TEST(JsonValueThreadTest, TreesMayBeDroppedOnAnyThread) {
  constexpr int kThreads = 4;
  std::string text = "{\"list\": [";
  for (int i = 0; i < 1000; ++i) text += fmt::format("\"item {}\", ", i);
  text += "]}";
  std::optional<JsonValue> document = JsonDecoder::DecodeText(text);
  std::latch ready(kThreads + 1);
  std::vector<std::thread> threads;
  std::vector<int> seen(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t, copy = *document]() mutable {
      ready.arrive_and_wait();
      for (const JsonValue& item : copy.find("list")->asList()) {
        if (item.asString().starts_with("item ")) ++seen[t];
      }
      // Each thread also decodes and frees trees of its own meanwhile.
      JsonValue own = JsonDecoder::DecodeText(text);
      seen[t] += static_cast<int>(own.find("list")->size());
      copy = JsonValue();
    });
  }
  ready.arrive_and_wait();
  document.reset();
  for (std::thread& thread : threads) thread.join();
  for (int count : seen) EXPECT_EQ(count, 2000);
}

}  // namespace
