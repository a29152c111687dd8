/*
 * Checks previewing, buying and wearing skins in the menu's shop. A test opens the shop, taps a
 * skin's tile and presses the unlock button offered for it. The outcome is read from the tile's
 * flags, the coin count, the stored skins and the skin on the player. Tapping a locked skin just
 * previews it, while a coin purchase also equips it. The derived fixture adds a fake ad network
 * for skins that are paid for by watching an ad.
 */
#include "match/shop/shop_skin.hpp"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/character/character.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/spine_skin_character.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/shop/shop_item.hpp"
#include "match/shop/shop_tab.hpp"
#include "match/shop/shop_tab_button.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/ui_figure.hpp"
#include "match/ui/ui_manager.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "tests/sdk/ads/fakes/fake_network_scene.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::DataManager;
using Battle::ShopItem;
using Battle::ShopSkin;

class ShopSkinTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    built = Battle::ArenaScene::Build(scene(), nullptr, Battle::Arena::kDefaultLevel, false);
    menu = scene().findFirst<Battle::MenuScreen>(true);
    ASSERT_NE(menu, nullptr);
    shop = menu->shopSkin;
    ASSERT_NE(shop, nullptr);
    showMenu();
  }
  // Also needed after a restart, when a newly built scene has to show its menu.
  void showMenu() {
    Battle::UIManager::Instance()->ActiveScreen(Battle::ScreenName::MENU, true, true);
    step();
  }

  // The tile of that skin, in whichever tab holds it.
  ShopItem* tile(const std::string& skinName) const {
    for (Battle::ShopTab* tab : shop->shopTabs) {
      for (ShopItem* item : tab->items) {
        if (item->skin.skinName == skinName) return item;
      }
    }
    return nullptr;
  }
  // Opens the tab holding the skin and taps its tile.
  ShopItem& tap(const std::string& skinName) {
    ShopItem* item = tile(skinName);
    EXPECT_NE(item, nullptr) << skinName;
    // The button with the same index as the tab is selected before the tile is clicked, so
    // shopTabs and tabButtons must keep the same order.
    for (std::size_t i = 0; i < shop->shopTabs.size(); ++i) {
      for (ShopItem* other : shop->shopTabs[i]->items) {
        if (other == item) shop->tabButtons[i]->Select();
      }
    }
    item->gameObject().get<engine::UiButton>()->click();
    step();
    return *item;
  }
  // Reaches a total by adding the difference, which may be negative: from 2999, setCoins(3000)
  // adds 1.
  static void setCoins(int amount) {
    DataManager::AddCoin(amount - DataManager::coin(), 0.0f, "test");
  }
  bool shown(const engine::GameObject& o) const { return o.activeSelf(); }
  std::string playerSkin() const {
    return built.player->playerController->character->spine->skinName().data();
  }

  Battle::ArenaScene::Built built;
  Battle::MenuScreen* menu = nullptr;
  ShopSkin* shop = nullptr;
};

// A new game wears Base, so the shop opens with that tile selected and shown as owned, without a
// price button.
TEST_F(ShopSkinTest, EveryTabHoldsItsSkinsAndOpeningSelectsTheEquippedOne) {
  ASSERT_EQ(shop->shopTabs.size(), 4u);
  ASSERT_EQ(shop->tabButtons.size(), 4u);
  for (Battle::ShopTab* tab : shop->shopTabs) EXPECT_EQ(tab->items.size(), 3u);
  menu->openShopBtn->click();
  step();
  EXPECT_TRUE(shop->gameObject().activeSelf());
  ASSERT_NE(shop->currentItemSelect, nullptr);
  EXPECT_EQ(shop->currentItemSelect->skin.skinName, "Base");
  EXPECT_TRUE(shop->currentItemSelect->isSelected);
  EXPECT_TRUE(shown(*shop->unlockedButton));
  EXPECT_FALSE(shown(shop->coinUnlockButton->gameObject()));
  EXPECT_EQ(shop->skeletonAnimation->figure()->skinName(), "Base");
}

TEST_F(ShopSkinTest, ACoinSkinNeedsItsFullPrice) {
  menu->openShopBtn->click();
  step();
  // One coin short of the price: the press takes no coins and unlocks nothing, although the
  // preview already shows Red.
  setCoins(2999);
  ShopItem& red = tap("Red");
  EXPECT_FALSE(red.isUnlocked);
  EXPECT_TRUE(shown(shop->coinUnlockButton->gameObject()));
  EXPECT_EQ(shop->coinPriceText->text, "3000");
  EXPECT_EQ(shop->skeletonAnimation->figure()->skinName(), "Red");
  shop->coinUnlockButton->click();
  step();
  EXPECT_FALSE(red.isUnlocked);
  EXPECT_EQ(DataManager::coin(), 2999);

  // Red is still the selected tile, so the same button works without another tap. The purchase
  // takes the full 3000, leaves 0 and equips the skin.
  setCoins(3000);
  shop->coinUnlockButton->click();
  step();
  EXPECT_TRUE(red.isUnlocked);
  EXPECT_TRUE(red.isSelected);
  EXPECT_EQ(DataManager::coin(), 0);
  EXPECT_EQ(DataManager::currentSkin(), "Red");
  EXPECT_TRUE(DataManager::Instance()->userData.ContainsSkin("Red"));
  EXPECT_TRUE(shown(*shop->unlockedButton));
}

TEST_F(ShopSkinTest, AGiftSkinHasNoButtonAndADefaultSkinNeedsNoPurchase) {
  menu->openShopBtn->click();
  step();
  // Gold is not owned and is offered neither for coins nor for an ad, so all three buttons are
  // hidden.
  tap("Gold");
  EXPECT_FALSE(shown(shop->coinUnlockButton->gameObject()));
  EXPECT_FALSE(shown(shop->adsUnlockButton->gameObject()));
  EXPECT_FALSE(shown(*shop->unlockedButton));
  ShopItem& base = tap("Base");
  EXPECT_TRUE(base.isUnlocked);
  EXPECT_EQ(DataManager::currentSkin(), "Base");
}

TEST_F(ShopSkinTest, LeavingTheShopPutsTheEquippedSkinBackOnThePlayer) {
  menu->openShopBtn->click();
  step();
  tap("Knight");  // previewed only: locked
  // The preview left currentSkin alone, which is how closing the shop can put Base back on the
  // player.
  shop->closeBtn->click();
  step();
  EXPECT_FALSE(shop->gameObject().activeSelf());
  EXPECT_EQ(DataManager::currentSkin(), "Base");
  EXPECT_EQ(playerSkin(), "Base");
}

TEST_F(ShopSkinTest, ThePurchaseOutlivesARestart) {
  menu->openShopBtn->click();
  step();
  setCoins(5000);
  tap("Green");
  shop->coinUnlockButton->click();
  step();
  restartEngine();
  // The restart replaces the scene, so built is set again, while menu and shop still point into
  // the old one and must not be used below. The 5000 coins less the price of 3000 leave 2000.
  built = Battle::ArenaScene::Build(scene(), nullptr, Battle::Arena::kDefaultLevel, false);
  showMenu();
  EXPECT_TRUE(DataManager::Instance()->userData.ContainsSkin("Green"));
  EXPECT_EQ(DataManager::currentSkin(), "Green");
  EXPECT_EQ(DataManager::coin(), 2000);
  EXPECT_EQ(playerSkin(), "Green");
}

// The rewarded ad's reward arrives while another tile is selected: the skin asked for is the
// one unlocked.
class ShopSkinAdTest : public ShopSkinTest {
 protected:
  void SetUp() override {
    ShopSkinTest::SetUp();
    ads_fakes::FakeAdsScript script;
    script.giftShow = ads_fakes::ShowAnswer::StaysOpen;
    network = &ads_fakes::InstallFakeNetwork(scene(), script);
    run(1.0);
    // A rewarded ad is loaded once the network is in place, and gets a second to arrive before a
    // test presses the ad button.
    rodove::sdk::AdsHelper::Instance()->loadGift4ThisTurn(1, {});
    run(1.0);
  }
  ads_fakes::FakeAdsAdapter* network = nullptr;
};

TEST_F(ShopSkinAdTest, TheRewardUnlocksTheSkinThatWasAskedFor) {
  menu->openShopBtn->click();
  step();
  ShopItem& ninja = tap("Ninja");
  ASSERT_TRUE(shown(shop->adsUnlockButton->gameObject()));
  shop->adsUnlockButton->click();
  step();
  // The ad for Ninja is still open while Robot becomes the selected tile. The skin to unlock is
  // therefore fixed when the ad button is pressed, not when the reward arrives.
  ShopItem& robot = tap("Robot");
  network->endGift(true);
  run(0.5);
  EXPECT_TRUE(ninja.isUnlocked);
  EXPECT_FALSE(robot.isUnlocked);
  EXPECT_TRUE(DataManager::Instance()->userData.ContainsSkin("Ninja"));
  EXPECT_FALSE(DataManager::Instance()->userData.ContainsSkin("Robot"));
}

TEST_F(ShopSkinAdTest, AnAdClosedEarlyLeavesTheSkinLocked) {
  menu->openShopBtn->click();
  step();
  ShopItem& ninja = tap("Ninja");
  shop->adsUnlockButton->click();
  step();
  // The ad ends without a reward, so the tile stays locked and no skin is stored.
  network->endGift(false);
  run(0.5);
  EXPECT_FALSE(ninja.isUnlocked);
  EXPECT_FALSE(DataManager::Instance()->userData.ContainsSkin("Ninja"));
}

}  // namespace
