#include "sdk/ads/editor/ads_editor_ctr.hpp"

#include <gtest/gtest.h>

#include "engine/core/development.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/ads/editor/ads_editor_keys.hpp"
#include "sdk/ads/editor/ads_editor_panels.hpp"
#include "sdk/ads/editor/full_editor_ctr.hpp"
#include "sdk/ads/editor/gift_editor_ctr.hpp"
#include "sdk/ads/editor/loading_ads_ctr.hpp"
#include "tests/sdk/core/ui/sdk_ui_test.hpp"

namespace {

using rodove::sdk::AdsEditorCtr;

// The simulated ad screens over the SDK's first scene, at the reference size.
class AdsEditorCtrTest : public testing_support::SdkUiTest {
 protected:
  AdsEditorCtr& build(bool development) {
    engine::Development::setEnabled(development);
    launch();
    AdsEditorCtr* built = rodove::sdk::buildAdsEditor(scene());
    EXPECT_NE(built, nullptr);
    return *built;
  }
  void press(engine::Key key) {
    engine::Input::injectKeyDown(key);
    step();
    engine::Input::injectKeyUp(key);
    step();
  }
  static bool visible(const engine::Component* part) {
    return part && part->gameObject().activeInHierarchy();
  }
};

TEST_F(AdsEditorCtrTest, EachShowLeavesOnlyItsOwnPanelVisible) {
  AdsEditorCtr& editor = build(false);
  ASSERT_TRUE(editor.fullEditor && editor.giftEditor && editor.adsEditor);
  EXPECT_FALSE(visible(editor.fullEditor));
  EXPECT_FALSE(visible(editor.giftEditor));

  editor.loadFullEditor();
  editor.showFullEditor();
  EXPECT_TRUE(visible(editor.fullEditor));
  EXPECT_FALSE(visible(editor.giftEditor));
  ASSERT_NE(editor.fullEditor->txt, nullptr);
  EXPECT_EQ(editor.fullEditor->txt->text, "Test interstitial ad");
  EXPECT_NE(editor.fullEditor->img, nullptr);

  editor.loadGiftEditor();
  editor.showGiftEditor();
  EXPECT_FALSE(visible(editor.fullEditor));
  EXPECT_TRUE(visible(editor.giftEditor));
  ASSERT_NE(editor.giftEditor->txt, nullptr);
  EXPECT_EQ(editor.giftEditor->txt->text, "Test rewarded ad");
}

TEST_F(AdsEditorCtrTest, EachPanelsCloseButtonHidesThePanels) {
  AdsEditorCtr& editor = build(false);
  editor.showFullEditor();
  EXPECT_TRUE(tap(editor.fullEditor->bt));
  EXPECT_FALSE(editor.adsEditor->gameObject().activeSelf());

  editor.showGiftEditor();
  engine::Transform* close = editor.giftEditor->transform().find("Close");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(tap(close->gameObject().get<engine::UiButton>()));
  EXPECT_FALSE(editor.adsEditor->gameObject().activeSelf());
}

TEST_F(AdsEditorCtrTest, TheFacadesDevelopmentHooksOpenNothing) {
  AdsEditorCtr& editor = build(true);
  rodove::sdk::AdsHelper& ads = *rodove::sdk::AdsHelper::Instance();
  ads.loadFullEditor();
  ads.showFullEditor();
  ads.loadGiftEditor();
  ads.showGiftEditor();
  step();
  EXPECT_FALSE(editor.adsEditor->gameObject().activeSelf());
  EXPECT_FALSE(visible(editor.loadingAdsCtr));
}

TEST_F(AdsEditorCtrTest, InADevelopmentBuildTheIKeyShowsTheInterstitialPanelOverTheGame) {
  AdsEditorCtr& editor = build(true);
  press(engine::Key::I);
  EXPECT_TRUE(visible(editor.fullEditor));
  EXPECT_FALSE(visible(editor.giftEditor));
  EXPECT_TRUE(tap(editor.fullEditor->bt));
  EXPECT_FALSE(visible(editor.fullEditor));
}

TEST_F(AdsEditorCtrTest, InADevelopmentBuildTheGKeyWaitsOnTheLoadingPanelThenShowsTheRewardedOne) {
  AdsEditorCtr& editor = build(true);
  press(engine::Key::G);
  EXPECT_TRUE(visible(editor.loadingAdsCtr));
  EXPECT_FALSE(visible(editor.giftEditor));
  run(rodove::sdk::LoadingAdsCtr::kWaitSeconds);
  EXPECT_FALSE(visible(editor.loadingAdsCtr));
  EXPECT_TRUE(visible(editor.giftEditor));
  EXPECT_FALSE(visible(editor.fullEditor));
}

TEST_F(AdsEditorCtrTest, ANormalBuildBindsNoKey) {
  AdsEditorCtr& editor = build(false);
  EXPECT_EQ(editor.get<rodove::sdk::AdsEditorKeys>(), nullptr);
  press(engine::Key::I);
  press(engine::Key::G);
  EXPECT_FALSE(editor.adsEditor->gameObject().activeSelf());
  EXPECT_FALSE(visible(editor.loadingAdsCtr));
}

}  // namespace
