#include "match/equipment/equipment_screen.hpp"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_painter.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/character/character.hpp"
#include "game/character/character_stats.hpp"
#include "game/character/weapon.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/equipment/preview_character.hpp"
#include "match/equipment/stats_tab.hpp"
#include "match/equipment/tab_button.hpp"
#include "match/equipment/tab_group.hpp"
#include "match/equipment/upgrade_button.hpp"
#include "match/equipment/upgrade_price.hpp"
#include "match/equipment/weapon_icon.hpp"
#include "match/equipment/weapon_item_ui.hpp"
#include "match/equipment/weapon_tab.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/not_enough_coin.hpp"
#include "match/ui/ui_manager.hpp"
#include "sdk/core/resource_reports.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::DataManager;
using Battle::EquipmentScreen;
using Battle::StatsTab;
using Battle::WeaponItemUI;
using Battle::WeaponTab;

TEST(UpgradePriceTest, TwiceTheLevelCubedPlus200WithinTheIntRange) {
  // The price is 2 x level^3 + 200, held between 0 and INT_MAX. Level 2 gives 16 + 200 = 216 and
  // level -3 gives -54 + 200 = 146, while level -10 would give -1800 and is held at 0.
  const struct {
    int level;
    int price;
  } cases[] = {{2, 216},
               {3, 254},
               {10, 2200},
               {0, 200},
               {1000, 2000000200},
               // 2 x 1024^3 is past the 32-bit range: capped, never wrapped below 0.
               {1024, INT_MAX},
               {INT_MAX, INT_MAX},
               {-3, 146},
               {-10, 0},
               {INT_MIN, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Battle::UpgradePrice(c.level), c.price);
  }
}

class EquipmentScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Recording starts before build(), so whatever is reported while building or by setCoins()
    // lands in the list too. Tests that count reports therefore clear it just before the action
    // they check.
    rodove::sdk::ResourceReports::Record(
        [this](const rodove::sdk::ResourceChange& change) { reports.push_back(change); });
    build();
  }
  // Kept apart from SetUp so that a test can build again after restarting the engine. It sets
  // built, menu and panel anew, as the earlier pointers belong to the earlier scene.
  void build() {
    built = Battle::ArenaScene::Build(scene(), nullptr, Battle::Arena::kDefaultLevel, false);
    menu = scene().findFirst<Battle::MenuScreen>(true);
    ASSERT_NE(menu, nullptr);
    panel = menu->equipmentScreen;
    ASSERT_NE(panel, nullptr);
    Battle::UIManager::Instance()->ActiveScreen(Battle::ScreenName::MENU, true, true);
    step();
  }
  void open() {
    menu->openEquipmentBtn->click();
    // More than one step, because on the first opening the preview figure puts on its skin only
    // after a short delay.
    run(0.2);
  }
  // The casts here and in weapons() are unchecked: they rely on the stats tab being first and the
  // weapon tab second. The tab buttons are indexed in the same order.
  StatsTab& stats() const { return *static_cast<StatsTab*>(panel->tabGroup->tabs[0]); }
  WeaponTab& weapons() const { return *static_cast<WeaponTab*>(panel->tabGroup->tabs[1]); }
  void openWeapons() {
    open();
    panel->tabGroup->tabButtons[1]->gameObject().get<engine::UiButton>()->click();
    step();
  }
  WeaponItemUI& tile(int id) const {
    for (WeaponItemUI* item : weapons().items) {
      if (item->weapon.id == id) return *item;
    }
    // A reference has to be returned even when nothing matches, so the failure is recorded and the
    // first tile stands in. The test goes on, but is already marked as failed.
    ADD_FAILURE() << "no tile for weapon " << id;
    return *weapons().items.front();
  }
  void tap(int id) {
    tile(id).gameObject().get<engine::UiButton>()->click();
    step();
  }
  void pressBuy() {
    weapons().buyButton->click();
    step();
  }
  static void setCoins(int amount) {
    // AddCoin takes a change, not a total: with 299 coins held, setCoins(300) adds 1. The change
    // is negative when the target is lower.
    DataManager::AddCoin(amount - DataManager::coin(), 0.0f, "test");
  }
  static DataManager& data() { return *DataManager::Instance(); }
  std::vector<std::string> buttonPrices() const {
    std::vector<std::string> prices;
    for (Battle::UpgradeButton* b : stats().upgradeButtons) prices.push_back(b->priceText->text);
    return prices;
  }

  Battle::ArenaScene::Built built;
  Battle::MenuScreen* menu = nullptr;
  EquipmentScreen* panel = nullptr;
  std::vector<rodove::sdk::ResourceChange> reports;
};

TEST_F(EquipmentScreenTest, ANewPlayerSeesLevel2AndPays216ThenBothPricesRiseTogether) {
  // Exactly two upgrades: 216 at level 2, then 254 at level 3, as 2 x 27 + 200 = 254.
  setCoins(216 + 254);
  open();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_TRUE(stats().gameObject().activeSelf());
  EXPECT_EQ(stats().levelText->text, "Level 2");
  EXPECT_EQ(stats().healthText->text, "100");
  EXPECT_EQ(stats().damageText->text, "20");
  EXPECT_EQ(stats().nameText->text, "YOU");
  EXPECT_EQ(buttonPrices(), (std::vector<std::string>{"216", "216"}));
  EXPECT_TRUE(engine::Log::contains("price:216"));

  // The health upgrade raises the overall level as well, from 2 to 3. Both prices follow the
  // overall level, so the strength button also goes to 254 although its own level stays at 1.
  stats().upgradeButtons[0]->button->click();
  step();
  EXPECT_EQ(data().GetStats(), Battle::Stats(3, 2, 1));
  EXPECT_EQ(DataManager::coin(), 254);
  EXPECT_EQ(buttonPrices(), (std::vector<std::string>{"254", "254"}));
  EXPECT_EQ(stats().upgradeButtons[0]->levelText->text, "2");
  EXPECT_EQ(stats().upgradeButtons[1]->levelText->text, "1");
  EXPECT_EQ(stats().healthText->text, "120");
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().description, "upgrade_stats");
  EXPECT_EQ(reports.back().amount, -216);

  // Exactly the price: it goes through and leaves nothing.
  stats().upgradeButtons[1]->button->click();
  step();
  EXPECT_EQ(data().GetStats(), Battle::Stats(4, 2, 2));
  EXPECT_EQ(DataManager::coin(), 0);
  EXPECT_EQ(stats().damageText->text, "25");
  // With no coins left the next upgrade cannot be paid, so the button takes its inactive colour.
  EXPECT_EQ(stats().upgradeButtons[1]->bgImage->color(), stats().upgradeButtons[1]->deactiveSpr);
}

TEST_F(EquipmentScreenTest, TooFewCoinsForAnUpgradeAsksForThePopupAndChangesNothing) {
  // One coin short of the price of 216.
  setCoins(215);
  open();
  // Compared after the click, so that a refused upgrade is shown to leave the saved record alone
  // and not just the live one.
  const std::string before = DataManager::userDataPref();
  engine::Log::clear();
  reports.clear();
  stats().upgradeButtons[0]->button->click();
  step();
  EXPECT_EQ(data().GetStats(), Battle::Stats(2, 1, 1));
  EXPECT_EQ(DataManager::coin(), 215);
  EXPECT_EQ(DataManager::userDataPref(), before);
  EXPECT_TRUE(reports.empty());
  auto* popup = scene().findFirst<Battle::NotEnoughCoin>(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(stats().upgradeButtons[0]->bgImage->color(), stats().upgradeButtons[0]->deactiveSpr);
}

TEST_F(EquipmentScreenTest, TheWeaponTabOpensOnTheEquippedWeaponWithTheButtonHidden) {
  openWeapons();
  // One tile for each catalogue entry, whether owned or not.
  ASSERT_EQ(weapons().items.size(), data().weaponContainer.container.size());
  ASSERT_TRUE(weapons().currentWeaponSelect);
  EXPECT_EQ(weapons().currentWeaponSelect->id, 0);
  // The weapon is selected by the opening of the tab, not by a tap; the button appears once a tile
  // is tapped.
  EXPECT_FALSE(weapons().buyButton->gameObject().activeSelf());
  EXPECT_EQ(tile(0).bg->color(), tile(0).selectSpr);
  EXPECT_EQ(tile(1).bg->color(), tile(1).normalSpr);
  EXPECT_FALSE(tile(0).lockObj->activeSelf());  // free
  EXPECT_TRUE(tile(1).lockObj->activeSelf());

  // The tab stays the selected one when the panel is closed and opened again.
  panel->backBtn->click();
  step();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  open();
  EXPECT_TRUE(weapons().gameObject().activeSelf());
  EXPECT_FALSE(stats().gameObject().activeSelf());
}

TEST_F(EquipmentScreenTest, AFreeWeaponNotOwnedIsAddedEquippedAndLoggedAsA0CoinPurchase) {
  openWeapons();
  tap(0);
  // A new record has weapon 0 as its current weapon without listing it among the owned ones. So
  // the button already reads "EQUIPPED", yet pressing it still goes through as a purchase that
  // adds the weapon to the list.
  ASSERT_TRUE(weapons().buyButton->gameObject().activeSelf());
  EXPECT_EQ(weapons().equipText->text, "EQUIPPED");
  EXPECT_FALSE(weapons().priceText->gameObject().activeSelf());
  reports.clear();
  pressBuy();
  EXPECT_EQ(data().userData.weaponsOwned, std::vector<int>{0});
  EXPECT_EQ(data().userData.currentWeapon, 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].amount, 0);
  EXPECT_EQ(reports[0].description, "buy_weapon");
}

TEST_F(EquipmentScreenTest, BuyingThenEquippingAndTheEquippedWeaponsButtonDoesNothing) {
  // One coin short of the price of 300.
  setCoins(299);
  openWeapons();
  tap(1);
  EXPECT_EQ(weapons().priceText->text, "300");
  // The three backgrounds stand for states: 0 when the coins do not suffice, 1 when the weapon can
  // be bought, 2 when it is equipped.
  EXPECT_EQ(weapons().buyButtonBg->color(), weapons().bgBuyBtn[0]);
  reports.clear();
  pressBuy();
  EXPECT_FALSE(data().userData.ContainsWeapon(1));
  EXPECT_EQ(DataManager::coin(), 299);
  EXPECT_TRUE(reports.empty());

  setCoins(300);
  tap(1);
  EXPECT_EQ(weapons().buyButtonBg->color(), weapons().bgBuyBtn[1]);
  pressBuy();
  EXPECT_TRUE(data().userData.ContainsWeapon(1));
  EXPECT_EQ(data().userData.currentWeapon, 1);
  EXPECT_EQ(DataManager::coin(), 0);
  EXPECT_EQ(weapons().equipText->text, "EQUIPPED");
  EXPECT_EQ(weapons().buyButtonBg->color(), weapons().bgBuyBtn[2]);
  EXPECT_FALSE(tile(1).lockObj->activeSelf());
  EXPECT_EQ(weapons().currentEquipSlot->weapon(), tile(1).icon->weapon());

  // Pressed again on the equipped weapon: nothing at all.
  const std::string saved = DataManager::userDataPref();
  // A marker replaces the saved text, so a save made by the press would show even if it wrote the
  // same record again, which comparing before and after would miss. The real text is put back
  // afterwards.
  DataManager::userDataPref("untouched");
  reports.clear();
  pressBuy();
  EXPECT_EQ(DataManager::userDataPref(), "untouched");
  EXPECT_TRUE(reports.empty());
  DataManager::userDataPref(saved);

  // Fist (free) bought, then the sword, owned, is equipped again without paying.
  tap(0);
  pressBuy();
  EXPECT_EQ(data().userData.currentWeapon, 0);
  tap(1);
  EXPECT_EQ(weapons().equipText->text, "EQUIP");
  reports.clear();
  pressBuy();
  EXPECT_EQ(data().userData.currentWeapon, 1);
  // Equipping an owned weapon moves no coins, so there is no report, unlike the purchase of a free
  // weapon, which reports an amount of 0.
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(weapons().equipText->text, "EQUIPPED");
}

TEST_F(EquipmentScreenTest, TheTappedWeaponIsPreviewedInTheHandNotGivenToThePlayer) {
  Battle::Character* player = built.player->playerController->character;
  // Taken before the tap, to show at the end that the player still holds the same weapon object.
  Battle::Weapon* playerWeapon = player->currentWeapon;
  openWeapons();
  tap(2);
  Battle::PreviewCharacter& preview = *panel->previewCharacter;
  EXPECT_TRUE(preview.doCombo);
  ASSERT_NE(preview.currentWeapon, nullptr);
  // The held weapon shown in the panel must refer to the preview's own weapon, not to a separate
  // one.
  EXPECT_EQ(preview.heldWeapon->weapon(), &preview.currentWeapon->transform());
  // Drawn by the UI only.
  for (auto* r : preview.currentWeapon->gameObject().getAllInChildren<engine::ShapeRenderer>(true))
    EXPECT_FALSE(r->enabled());
  EXPECT_EQ(player->currentWeapon, playerWeapon);
  EXPECT_EQ(data().userData.currentWeapon, 0);
}

TEST_F(EquipmentScreenTest, ThePreviewWearsTheEquippedSkinAfterTheFirstOpening) {
  DataManager::currentSkin("Red");
  // open() is not used here because its longer run would already be past the delay. After a single
  // step the skin must not be on yet.
  menu->openEquipmentBtn->click();
  step();
  Battle::PreviewCharacter& preview = *panel->previewCharacter;
  EXPECT_NE(preview.spine->skinName(), "Red");
  run(0.2);
  EXPECT_EQ(preview.spine->skinName(), "Red");
  panel->backBtn->click();
  step();
  DataManager::currentSkin("Green");
  // On a later opening there is no delay, so one step is enough for the new skin.
  menu->openEquipmentBtn->click();
  step();
  EXPECT_EQ(preview.spine->skinName(), "Green");
}

TEST_F(EquipmentScreenTest, AnEquippedIdMissingFromTheCatalogueShowsWeapon0) {
  // Set before the tab opens, since the tab picks its selected weapon on opening. The id 42 has no
  // entry, so the selection falls back to weapon 0 and the log says so.
  data().userData.currentWeapon = 42;
  openWeapons();
  ASSERT_TRUE(weapons().currentWeaponSelect);
  EXPECT_EQ(weapons().currentWeaponSelect->id, 0);
  EXPECT_EQ(tile(0).bg->color(), tile(0).selectSpr);
  EXPECT_TRUE(engine::Log::contains("not in the catalogue"));
}

// Records the polygons an icon paints.
class PolygonRecorder : public engine::UiPainter {
 public:
  std::vector<std::vector<glm::vec2>> polygons;
  void fillRect(const engine::ScreenRect&, engine::Color) override {}
  void fillPolygon(std::span<const glm::vec2> corners, engine::Color) override {
    // The corners are copied because a span only views the caller's memory, which need not outlive
    // the call.
    polygons.emplace_back(corners.begin(), corners.end());
  }
  void drawText(std::string_view, const engine::ScreenRect&, float, engine::UiTextAlign,
                engine::Color) override {}
};

TEST_F(EquipmentScreenTest, EveryTileIconIsTheWeaponsOwnShapeFittedInTheTile) {
  openWeapons();
  // Placed away from the origin, covering x from 100 to 340 and y from 50 to 220, so an icon that
  // ignored the offset would fall outside. The 0.01 in the checks allows for float rounding.
  const engine::ScreenRect rect{100.0f, 50.0f, 240.0f, 170.0f};
  std::vector<std::vector<std::vector<glm::vec2>>> drawn;
  for (WeaponItemUI* item : weapons().items) {
    SCOPED_TRACE(item->weapon.weaponTemplate);
    PolygonRecorder recorder;
    item->icon->paint(recorder, rect);
    ASSERT_FALSE(recorder.polygons.empty());
    for (const auto& polygon : recorder.polygons) {
      for (glm::vec2 p : polygon) {
        EXPECT_GE(p.x, rect.x - 0.01f);
        EXPECT_LE(p.x, rect.x + rect.width + 0.01f);
        EXPECT_GE(p.y, rect.y - 0.01f);
        EXPECT_LE(p.y, rect.y + rect.height + 0.01f);
      }
    }
    // Each icon is compared with all earlier ones, so every pair is covered: two weapons may share
    // a kind but not a drawing.
    for (const auto& other : drawn) EXPECT_NE(other, recorder.polygons);
    drawn.push_back(recorder.polygons);
  }
}

TEST_F(EquipmentScreenTest, AnUpgradeAndAPurchaseReachTheNextRunsFighter) {
  // Pays for one upgrade at level 2 and for the sword at 300, with nothing left over; the balance
  // of 0 is checked after the restart.
  setCoins(216 + 300);
  open();
  stats().upgradeButtons[1]->button->click();
  step();
  // The panel is already open, so the tab is chosen directly; openWeapons() would press the menu's
  // open button again.
  panel->tabGroup->tabButtons[1]->Select();
  step();
  tap(1);
  pressBuy();
  restartEngine();
  // The second build makes the scene of the next run and renews built, menu and panel, so the
  // fighter checked below is the new one.
  build();
  EXPECT_EQ(data().GetStats(), Battle::Stats(3, 1, 2));
  EXPECT_EQ(data().userData.currentWeapon, 1);
  EXPECT_TRUE(data().userData.ContainsWeapon(1));
  EXPECT_EQ(DataManager::coin(), 0);
  Battle::PlayerController& fighter = *built.player->playerController;
  // Damage goes by the strength level, which is 2 here, and not by the overall level of 3.
  EXPECT_EQ(fighter.stats.damage, Battle::CharacterStats::GetDamage(2));
  ASSERT_NE(fighter.character->currentWeapon, nullptr);
  EXPECT_EQ(fighter.character->currentWeapon->damageBonus, 15);  // the sword's
}

// The equipment panel takes the top banner away while it is open and asks for it again when
// it closes, through the ad facade to the network serving the banner.
class EquipmentScreenBannerTest : public EquipmentScreenTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    network =
        &scene().create("network").add<ads_fakes::FakeAdsAdapter>(rodove::sdk::AdsHelper::kAdmob);
    network->bannerFills = true;
    ads = &ads_fakes::wakeFacadeOver(scene(), {network});
    step();
    ads->currConfig.parSerStepBN("cir:0");
    ads->initListBN();
    ads->onAdsInitSuc();
    // The menu opens with the equipment panel closed, which asks for the top banner.
    build();
  }
  int calls(const std::string& name) const {
    return static_cast<int>(std::count(network->calls.begin(), network->calls.end(), name));
  }

  ads_fakes::FakeAdsAdapter* network = nullptr;
  rodove::sdk::AdsHelper* ads = nullptr;
};

TEST_F(EquipmentScreenBannerTest, TheTopBannerGoesWhileThePanelIsOpenAndComesBackAfter) {
  ASSERT_TRUE(ads->isShowBanner);
  const int shown = network->bannerShowCalls;
  ASSERT_GE(shown, 1);
  const int hidden = calls("hideBanner");
  open();
  EXPECT_FALSE(ads->isShowBanner);
  EXPECT_EQ(calls("hideBanner"), hidden + 1);
  EXPECT_EQ(network->bannerShowCalls, shown);
  panel->Deactive();
  step();
  EXPECT_TRUE(ads->isShowBanner);
  EXPECT_EQ(ads->bnLocation, rodove::sdk::AD_BANNER_POS::TOP);
  EXPECT_EQ(network->bannerShowCalls, shown + 1);
}

}  // namespace
