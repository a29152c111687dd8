#include "match/progress/mistery_card.hpp"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/character/character.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/spine_skin_character.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/progress/card.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/ui_figure.hpp"
#include "tests/sdk/ads/fakes/fake_network_scene.hpp"
#include "tests/support/assets_overlay.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::Card;
using Battle::DataManager;
using Battle::MisteryCard;

class MisteryCardTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    built = Battle::ArenaScene::BuildGame(scene());
    step();
    popup = scene().findFirst<MisteryCard>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->cards.size(), 3u);
  }
  void open() {
    Battle::PopupManager::Instance()->ShowPopup(Battle::PopupName::MISTERYCARD);
    step();
  }
  static bool shown(const engine::GameObject* o) { return o->activeSelf(); }
  static bool shown(const engine::UiButton* b) { return b->gameObject().activeSelf(); }
  // SprFlip[1] is the colour of the front. The image does not have it yet halfway through the
  // turn, so a card at that point still counts as face down.
  static bool faceUp(const Card& card) { return card.bgImg->color() == card.SprFlip[1]; }
  std::string playerSkin() const {
    return std::string(built.player->playerController->character->spine->skinName());
  }
  // Taps the card and waits out the turn and the skin's load.
  void turn(Card& card) {
    // The turn comes first and the wait for the skin follows it, so the two times add up. The
    // extra 0.1 s gives the last frame room to finish.
    card.cardBtn->click();
    run(Card::kFlipSeconds + Card::kLoadSkinDelay + 0.1);
  }

  Battle::ArenaScene::Built built;
  MisteryCard* popup = nullptr;
};

TEST_F(MisteryCardTest, EachCardComesFromTheContentFaceDownAndSlidesUpWhenShown) {
  for (const Card* card : popup->cards) {
    SCOPED_TRACE(card->id);
    // A card asks for at least one ad and names a skin the catalogue knows; one with an unknown
    // skin would be dropped while the popup is built.
    EXPECT_GT(card->adsRequire, 0);
    EXPECT_TRUE(DataManager::Instance()->GetSkin(card->skinName).has_value());
    EXPECT_FALSE(faceUp(*card));
    EXPECT_TRUE(shown(card->backArt));
    EXPECT_FALSE(shown(card->processBar));
    EXPECT_FALSE(shown(card->watchAdsBtn));
    EXPECT_FALSE(shown(&card->skeletonAnimation->gameObject()));
  }
  open();
  ASSERT_TRUE(popup->gameObject().activeSelf());
  // The cards slide up into place, the last one a little later.
  EXPECT_LT(popup->cards[0]->transform().localPosition.y, -500.0f);
  run(MisteryCard::kSlideSeconds + 0.05);
  EXPECT_NEAR(popup->cards[0]->transform().localPosition.y, 0.0f, 0.01f);
  // The ease overshoots before it settles.
  EXPECT_GT(std::abs(popup->cards[2]->transform().localPosition.y), 1.0f);
  run(0.2);
  EXPECT_NEAR(popup->cards[2]->transform().localPosition.y, 0.0f, 0.01f);
  popup->close->click();
  step();
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(MisteryCardTest, ATappedCardTurnsFaceUpShowsItsSkinAndStaysSo) {
  open();
  Card& card = *popup->cards[1];
  card.cardBtn->click();
  step();
  // The flip is recorded at the tap, before the turn has been drawn, so closing the popup during
  // the turn does not lose it.
  EXPECT_EQ(card.isFlip(), 1);
  run(Card::kFlipSeconds * 0.5);
  // Half-way the card is seen edge on.
  EXPECT_LT(card.bgImg->transform().localScale.x, 0.2f);
  // At this moment the back art is already gone while the front colour is still to come.
  EXPECT_FALSE(shown(card.backArt));
  EXPECT_FALSE(faceUp(card));
  run(Card::kFlipSeconds * 0.5 + 0.02);
  EXPECT_TRUE(faceUp(card));
  EXPECT_FLOAT_EQ(card.bgImg->transform().localScale.x, 1.0f);
  EXPECT_TRUE(shown(card.processBar));
  EXPECT_TRUE(shown(card.watchAdsBtn));
  EXPECT_FALSE(shown(card.backArt));
  EXPECT_EQ(card.processText->text, "0/" + std::to_string(card.adsRequire));
  run(Card::kLoadSkinDelay + 0.02);
  EXPECT_EQ(card.skeletonAnimation->figure()->skinName(), card.skinName);

  // A face-up card with its ads still to watch: a tap changes nothing.
  const std::string skin = DataManager::currentSkin();
  card.cardBtn->click();
  step();
  EXPECT_EQ(DataManager::currentSkin(), skin);

  restartEngine();
  built = Battle::ArenaScene::BuildGame(scene());
  step();
  // The restart replaces the scene, so the popup is looked up again and the earlier card reference
  // must not be used. The card is face up before the popup opens; its skin is checked after
  // opening and one load delay.
  popup = scene().findFirst<MisteryCard>(true);
  EXPECT_TRUE(faceUp(*popup->cards[1]));
  EXPECT_FALSE(faceUp(*popup->cards[0]));
  open();
  run(Card::kLoadSkinDelay + 0.02);
  EXPECT_EQ(popup->cards[1]->skeletonAnimation->figure()->skinName(), popup->cards[1]->skinName);
}

TEST_F(MisteryCardTest, AFaceUpCardHiddenBeforeItsSkinLoadedLoadsItWhenShownAgain) {
  // Closed during the turn, and closed in the short wait after it.
  const double closeAfter[] = {Card::kFlipSeconds * 0.5,
                               Card::kFlipSeconds + Card::kLoadSkinDelay * 0.4};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(closeAfter[i]);
    // Each case takes a card of its own, because a turned card stays face up and could not go
    // through the turn a second time.
    Card& card = *popup->cards[i];
    open();
    card.cardBtn->click();
    run(closeAfter[i]);
    popup->close->click();
    run(1.0);
    ASSERT_FALSE(popup->gameObject().activeSelf());
    // The recorded flip brings the card back face up, and one load delay after reopening is enough
    // for the skin that was cut off.
    ASSERT_EQ(card.isFlip(), 1);
    open();
    run(Card::kLoadSkinDelay + 0.02);
    EXPECT_EQ(card.skeletonAnimation->figure()->skinName(), card.skinName);
    popup->close->click();
    step();
  }
}

TEST_F(MisteryCardTest, TheSkinWaitsForGameTime) {
  open();
  Card& card = *popup->cards[0];
  card.cardBtn->click();
  // Stops just after the turn, with the load delay still running. One second at time scale 0 does
  // not use that delay up; once the scale is 1 again, the skin arrives within one delay.
  run(Card::kFlipSeconds + 0.02);
  ASSERT_TRUE(faceUp(card));
  // As while an ad holds the game.
  engine::Time::setTimeScale(0.0f);
  run(1.0);
  EXPECT_NE(card.skeletonAnimation->figure()->skinName(), card.skinName);
  engine::Time::setTimeScale(1.0f);
  run(Card::kLoadSkinDelay + 0.02);
  EXPECT_EQ(card.skeletonAnimation->figure()->skinName(), card.skinName);
}

TEST_F(MisteryCardTest, ACardNamingASkinNotInTheCatalogueIsLeftOutOnce) {
  testing_support::AssetsOverlay assets;
  assets.replace(MisteryCard::kContent, R"({"cards": [
    {"id": 1, "adsRequire": 2, "skin": "NoSuchSkin"},
    {"id": 2, "adsRequire": 3, "skin": "Robot"}]})");
  // The order counts: the changed assets must be in place and the log emptied before BuildGame
  // reads the cards, so that the count of 1 belongs to this build. Opening the popup later adds no
  // second message.
  restartEngine();
  engine::Resources::setAssetsDir(assets.dir());
  engine::Log::clear();
  built = Battle::ArenaScene::BuildGame(scene());
  step();
  popup = scene().findFirst<MisteryCard>(true);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->cards.size(), 1u);
  EXPECT_EQ(popup->cards[0]->skinName, "Robot");
  EXPECT_EQ(engine::Log::count("NoSuchSkin"), 1u);
  // No watch button is left that could ask for an ad for it.
  std::size_t watchButtons = 0;
  // The search has to include inactive objects, because the remaining card is face down and its
  // watch button is hidden.
  for (engine::UiButton* button : scene().findAll<engine::UiButton>(true)) {
    if (button->gameObject().name() == "WatchAds") ++watchButtons;
  }
  EXPECT_EQ(watchButtons, 1u);
  open();
  run(1.0);
  EXPECT_EQ(engine::Log::count("NoSuchSkin"), 1u);
}

// The base fixture installs no ad network, so the press brings no reward and the button stays for
// another try.
TEST_F(MisteryCardTest, WithNoAdNetworkWatchingPaysNothing) {
  open();
  Card& card = *popup->cards[0];
  turn(card);
  card.watchAdsBtn->click();
  run(1.0);
  EXPECT_EQ(card.currentProcess(), 0);
  EXPECT_TRUE(shown(card.watchAdsBtn));
}

// A rewarded network that keeps its ad open until the test ends it, rewarded or not.
class MisteryCardAdTest : public MisteryCardTest {
 protected:
  void SetUp() override {
    MisteryCardTest::SetUp();
    ads_fakes::FakeAdsScript script;
    script.giftShow = ads_fakes::ShowAnswer::StaysOpen;
    network = &ads_fakes::InstallFakeNetwork(scene(), script);
    run(1.0);
  }
  // One rewarded ad, ending as asked; the next may show 5 s later at the earliest.
  void watch(Card& card, bool rewarded) {
    // An ad is made ready before each press, and the call count shows that one was opened. A
    // failed ASSERT leaves this helper but not the test that called it.
    network->setGiftLoaded(true);
    const int before = network->giftShowCalls;
    card.watchAdsBtn->click();
    step();
    ASSERT_EQ(network->giftShowCalls, before + 1);
    network->endGift(rewarded);
    run(0.5);
    // Moves the clock past the pause between ads, so that the next call can show one.
    clock().advance(10000);
  }
  ads_fakes::FakeAdsAdapter* network = nullptr;
};

TEST_F(MisteryCardAdTest, OnlyARewardCountsAndTheLastOneUnlocksAndWearsTheSkin) {
  open();
  Card& card = *popup->cards[1];
  ASSERT_EQ(card.adsRequire, 3);
  ASSERT_FALSE(DataManager::Instance()->userData.ContainsSkin(card.skinName));
  turn(card);

  // The ad without a reward leaves the count at 0. Two rewards then give 2/3 and a bar filled to
  // about 0.667 with the skin still locked; the third meets the required 3.
  watch(card, false);
  EXPECT_EQ(card.currentProcess(), 0);
  watch(card, true);
  watch(card, true);
  EXPECT_EQ(card.currentProcess(), 2);
  EXPECT_EQ(card.processText->text, "2/3");
  EXPECT_NEAR(card.fillProcess->fillAmount, 2.0f / 3.0f, 1e-5f);
  EXPECT_FALSE(DataManager::Instance()->userData.ContainsSkin(card.skinName));
  EXPECT_TRUE(shown(card.watchAdsBtn));

  watch(card, true);
  EXPECT_EQ(card.currentProcess(), 3);
  EXPECT_TRUE(DataManager::Instance()->userData.ContainsSkin(card.skinName));
  EXPECT_EQ(DataManager::currentSkin(), card.skinName);
  EXPECT_EQ(playerSkin(), card.skinName);
  EXPECT_FALSE(shown(card.watchAdsBtn));
  EXPECT_FALSE(shown(card.processBar));
  EXPECT_TRUE(shown(card.selected));
  EXPECT_FALSE(shown(card.unlocked));
}

TEST_F(MisteryCardAdTest, AnUnlockedCardIsWornAgainByATap) {
  Card& card = *popup->cards[0];
  // The finished state is written directly instead of watching ads. Red is unlocked last, so the
  // card's own skin is not the one worn when the popup opens and the card shows as unlocked, not
  // selected.
  card.isFlip(1);
  card.currentProcess(card.adsRequire);
  DataManager::Instance()->OnUnlockSkin(*DataManager::Instance()->GetSkin(card.skinName));
  DataManager::Instance()->OnUnlockSkin(*DataManager::Instance()->GetSkin("Red"));
  open();
  EXPECT_TRUE(shown(card.unlocked));
  EXPECT_FALSE(shown(card.selected));
  card.cardBtn->click();
  step();
  EXPECT_EQ(DataManager::currentSkin(), card.skinName);
  EXPECT_EQ(playerSkin(), card.skinName);
  EXPECT_TRUE(shown(card.selected));
  EXPECT_FALSE(shown(card.unlocked));
}

TEST_F(MisteryCardAdTest, ACardShownUnlockedIsUnlocked) {
  // More ads counted than the card asks for now (its content asked for more before).
  Card& card = *popup->cards[1];
  card.isFlip(1);
  card.currentProcess(3);
  card.adsRequire = 2;
  ASSERT_FALSE(DataManager::Instance()->userData.ContainsSkin(card.skinName));
  open();
  ASSERT_TRUE(shown(card.unlocked));
  EXPECT_FALSE(shown(card.watchAdsBtn));
  card.cardBtn->click();
  step();
  EXPECT_TRUE(DataManager::Instance()->userData.ContainsSkin(card.skinName));
  EXPECT_EQ(DataManager::currentSkin(), card.skinName);
  EXPECT_EQ(playerSkin(), card.skinName);
  EXPECT_TRUE(shown(card.selected));
}

TEST_F(MisteryCardAdTest, ACardWhoseSkinIsNotInTheCatalogueGivesNoSkin) {
  open();
  Card& card = *popup->cards[0];
  // The name is changed after the popup is built, since an unknown skin in the content would have
  // removed the card. The reward still counts, but the worn skin stays as it was and the log names
  // the missing one.
  card.skinName = "NoSuchSkin";
  card.adsRequire = 1;
  turn(card);
  const std::string skin = DataManager::currentSkin();
  watch(card, true);
  EXPECT_EQ(card.currentProcess(), 1);
  EXPECT_EQ(DataManager::currentSkin(), skin);
  EXPECT_TRUE(engine::Log::contains("NoSuchSkin"));
}

}  // namespace
