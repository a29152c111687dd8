#include "sdk/core/mutil_language.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/text_mutil.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::FormatText;
using rodove::sdk::MutilLanguage;
using rodove::sdk::StateCapText;
using testing_support::EngineTest;

class MutilLanguageTest : public EngineTest {};

TEST_F(MutilLanguageTest, TheDefaultTextComesBackCapitalisedAsAsked) {
  struct Case {
    StateCapText cap;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {StateCapText::None, "hELLO", "hELLO"},         {StateCapText::FirstCap, "hELLO", "HELLO"},
      {StateCapText::FirstCapOnly, "hELLO", "Hello"}, {StateCapText::AllCap, "hELLO", "HELLO"},
      {StateCapText::AllLow, "hELLO", "hello"},       {StateCapText::FirstCap, "a", "A"},
      {StateCapText::FirstCapOnly, "a", "A"},         {StateCapText::FirstCapOnly, "", ""},
  };
  const MutilLanguage& layer = MutilLanguage::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(static_cast<int>(c.cap));
    EXPECT_EQ(layer.getStringWithKey("txt_play", c.cap, FormatText::F_Int, "{0}", c.text), c.shown);
  }
  EXPECT_EQ(layer.getStringWithKeyNormal("txt_play", "Play"), "Play");
}

TEST_F(MutilLanguageTest, AKeyIsLookedUpAndAKeyWithoutAStringGivesTheDefault) {
  MutilLanguage& layer = MutilLanguage::Instance();
  layer.dicStringCurr["txt_play"] = "jouer";
  EXPECT_EQ(layer.getStringWithKeyNormal("txt_play", "Play"), "jouer");
  EXPECT_EQ(layer.getStringWithKeyNormal("txt_shop", "Shop"), "Shop");
  EXPECT_EQ(layer.getStringWithKey("txt_play", StateCapText::AllCap, FormatText::None, "", "Play"),
            "JOUER");
  auto& label = scene().create("Label").add<engine::UiText>();
  layer.setTextWithKey(&label, "txt_play", "Play");
  EXPECT_EQ(label.text, "jouer");
  layer.setTextWithKey(&label, "txt_shop", "0d0o");
  EXPECT_EQ(label.text, "jouer");
}

TEST_F(MutilLanguageTest, TheKeepMarkerLeavesALabelAsItIs) {
  auto& label = scene().create("Label").add<engine::UiText>();
  label.text = "Fight";
  const MutilLanguage& layer = MutilLanguage::Instance();
  layer.setText(&label, "0d0o");
  EXPECT_EQ(label.text, "Fight");
  layer.setTextWithKey(&label, "txt_fight", "Go");
  EXPECT_EQ(label.text, "Go");
  layer.setText(nullptr, "Go");
}

TEST_F(MutilLanguageTest, ALanguageIsStoredAndEveryStartedTextIsSetAgain) {
  MutilLanguage& layer = MutilLanguage::Instance();
  EXPECT_EQ(layer.listCountryChangeFont, (std::vector<std::string>{"vi", "th", "ja", "ko"}));
  engine::GameObject& object = scene().create("Title");
  object.add<engine::UiText>().text = "boss mode";
  auto& text = object.add<rodove::sdk::TextMutil>();
  text.key = "txt_boss_mode";
  text.stateCap = StateCapText::AllCap;
  step();
  ASSERT_EQ(layer.listTxt.size(), 1u);
  EXPECT_TRUE(text.isView);
  layer.setLang("vi");
  EXPECT_EQ(rodove::sdk::PrefsBase::Instance().getString("mem_set_lang", ""), "vi");
  EXPECT_TRUE(engine::Log::contains("mysdk: mutil lang initRes 0"));
  EXPECT_EQ(object.get<engine::UiText>()->text, "BOSS MODE");
  object.setActive(false);
  EXPECT_FALSE(text.isView);
  scene().destroy(object);
  step();
  EXPECT_TRUE(layer.listTxt.empty());
}

}  // namespace
