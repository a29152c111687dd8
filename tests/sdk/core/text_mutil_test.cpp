#include "sdk/core/text_mutil.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/mutil_language.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::MutilLanguage;
using rodove::sdk::StateCapText;
using rodove::sdk::TextMutil;
using testing_support::EngineTest;

class TextMutilTest : public EngineTest {
 protected:
  // A label reading `shown`, localised by `key`, set when it first becomes active.
  TextMutil& label(const std::string& key, const std::string& shown) {
    engine::GameObject& object = scene().create("Label " + key, nullptr, false);
    object.add<engine::UiText>().text = shown;
    auto& text = object.add<TextMutil>();
    text.key = key;
    text.setOnStart = true;
    object.setActive(true);
    return text;
  }
  static std::string shown(const TextMutil& text) { return text.get<engine::UiText>()->text; }
};

TEST_F(TextMutilTest, AKeyWithoutAStringKeepsWhatTheLabelReads) {
  TextMutil& text = label("txt_play", "PLAY");
  step();
  EXPECT_EQ(shown(text), "PLAY");
  EXPECT_TRUE(text.setText());
  EXPECT_TRUE(text.setText("another_key"));
  EXPECT_EQ(shown(text), "PLAY");
  ASSERT_EQ(MutilLanguage::Instance().listTxt.size(), 1u);
}

TEST_F(TextMutilTest, TheLabelsOwnTextIsCapitalisedAsItAsks) {
  TextMutil& text = label("txt_shop", "skin shop");
  text.stateCap = StateCapText::FirstCapOnly;
  step();
  EXPECT_EQ(shown(text), "Skin shop");
}

TEST_F(TextMutilTest, ALabelWithoutAKeyIsNotSet) {
  TextMutil& text = label("", "Coins");
  text.stateCap = StateCapText::AllCap;
  step();
  EXPECT_FALSE(text.setText());
  EXPECT_EQ(shown(text), "Coins");
}

}  // namespace
