#include "sdk/core/config/billboard_default_fold.hpp"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "sdk/core/json/json_decoder.hpp"

namespace {

using rodove::sdk::BillboardDefaultFold;

std::optional<std::string> fold(const std::string& list) {
  const MyJson::JsonValue decoded = MyJson::JsonDecoder::DecodeText(list);
  return BillboardDefaultFold::fold(decoded.asList());
}

TEST(BillboardDefaultFoldTest, EntriesAreJoinedWithTheirLongLinks) {
  struct Case {
    const char* list;
    const char* folded;
  };
  for (const Case& c :
       {Case{R"([{"img": "a.png", "link": "target-one"}, {"img": "b.png", "link": "no"}])",
             "a.png;target-one#b.png"},
        Case{R"([{"img": "a.png,c.png", "link": "sixsix"}])", "a.png,c.png;sixsix"},
        Case{R"([{"img": null, "link": "target-one"}, {"img": "b.png", "link": ""}])",
             ";target-one#b.png"},
        Case{"[]", ""}}) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(fold(c.list), std::optional<std::string>(c.folded));
  }
}

TEST(BillboardDefaultFoldTest, ASeparatorInsideAValueRefusesTheListWithOneLogLine) {
  for (const char* list :
       {R"([{"img": "a.png#evil.png", "link": "target-one"}])",
        R"([{"img": "a.png", "link": "https://x.example/a;b"}])",
        R"([{"img": "a.png", "link": "target-one"}, {"img": "b;c", "link": ""}])",
        R"([{"img": "a.png", "link": "https://x.example/#top"}])"}) {
    SCOPED_TRACE(list);
    engine::Log::clear();
    EXPECT_EQ(fold(list), std::nullopt);
    EXPECT_EQ(engine::Log::count("mysdk: fir adcanvas refuses"), 1u);
  }
}

TEST(BillboardDefaultFoldTest, AnElementOfAnotherShapeThrows) {
  for (const char* list :
       {R"([{"img": "a.png"}])", R"([{"link": "target-one"}])",
        R"([{"img": "a.png", "link": null}])", R"([{"img": 3, "link": "target-one"}])",
        R"([{"img": "a.png", "link": 3}])", R"(["a.png"])"}) {
    SCOPED_TRACE(list);
    EXPECT_THROW(fold(list), std::runtime_error);
  }
}

}  // namespace
