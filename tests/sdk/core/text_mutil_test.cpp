#include "sdk/core/text_mutil.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/mutil_language.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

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

TEST_F(TextMutilTest, AKeyWithAStringShowsItCapitalisedAsTheLabelAsks) {
  MutilLanguage::Instance().dicStringCurr["txt_play"] = "jouer";
  TextMutil& text = label("txt_play", "PLAY");
  text.stateCap = StateCapText::FirstCap;
  TextMutil& other = label("txt_shop", "SHOP");
  step();
  EXPECT_EQ(shown(text), "Jouer");
  EXPECT_EQ(shown(other), "SHOP");
}

TEST_F(TextMutilTest, EveryLabelItsLayoutNamesByAKeyIsGivenOneOnce) {
  const auto layout = testing_support::parseJson(R"({
    "name": "Panel",
    "children": [
      {"name": "Title", "text": {"text": "SETTINGS", "key": "txt_settings"}},
      {"name": "Count", "text": {"text": "3"}},
      {"name": "Hidden", "active": false, "text": {"text": "ON", "key": "txt_on"}}
    ]})");
  engine::GameObject* root = engine::UiLayout::build(scene(), nullptr, layout, "test");
  ASSERT_NE(root, nullptr);
  MutilLanguage::Instance().dicStringCurr["txt_on"] = "AN";
  TextMutil::attachToLabels(*root);
  TextMutil::attachToLabels(*root);
  step();
  auto at = [&](const char* name) { return &root->transform().find(name)->gameObject(); };
  ASSERT_EQ(at("Title")->getAllInChildren<TextMutil>().size(), 1u);
  EXPECT_EQ(at("Title")->get<TextMutil>()->key, "txt_settings");
  EXPECT_EQ(at("Count")->get<TextMutil>(), nullptr);
  EXPECT_EQ(at("Title")->get<engine::UiText>()->text, "SETTINGS");
  // Set when it first shows, not before.
  EXPECT_EQ(at("Hidden")->get<engine::UiText>()->text, "ON");
  at("Hidden")->setActive(true);
  step();
  EXPECT_EQ(at("Hidden")->get<engine::UiText>()->text, "AN");
  EXPECT_EQ(MutilLanguage::Instance().listTxt.size(), 2u);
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
