/*
 * Follows the way out of the not-enough-coins popup in the fully built game. With the equipment
 * panel open over the menu, the popup is shown and its shop button clicked; afterwards the popup
 * and the panel must be closed and the menu left active, with its shop button in view. A step
 * after each click gives the game a frame to react.
 */
#include "match/ui/not_enough_coin.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "match/equipment/equipment_screen.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/ui_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::PopupManager;
using Battle::PopupName;

class NotEnoughCoinTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::ArenaScene::BuildGame(scene());
    step();
  }
};

TEST_F(NotEnoughCoinTest, ItLeadsBackToTheMenuFromTheEquipmentPanel) {
  auto* menu = dynamic_cast<Battle::MenuScreen*>(
      Battle::UIManager::Instance()->GetScreen(Battle::ScreenName::MENU));
  menu->openEquipmentBtn->click();
  step();
  // Without this check the later test for a closed panel would pass even if the panel had never
  // opened.
  ASSERT_TRUE(menu->equipmentScreen->gameObject().activeSelf());
  auto* popup = dynamic_cast<Battle::NotEnoughCoin*>(
      PopupManager::Instance()->ShowPopup(PopupName::NOTENOUGHCOIN));
  ASSERT_NE(popup, nullptr);
  step();
  popup->gotoShop->click();
  step();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_FALSE(menu->equipmentScreen->gameObject().activeSelf());
  EXPECT_TRUE(menu->gameObject().activeSelf());
  EXPECT_TRUE(menu->openShopBtn->gameObject().activeInHierarchy());
}

}  // namespace
