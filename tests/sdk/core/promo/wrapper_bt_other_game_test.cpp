#include "sdk/core/promo/wrapper_bt_other_game.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_image.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/promo/promo_game.hpp"
#include "tests/sdk/core/promo/promo_fixture.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

using rodove::sdk::ImageLoader;
using rodove::sdk::WrapperBtOtherGame;

class WrapperBtOtherGameTest : public testing_support::PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    fake = &engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
    ImageLoader::CreateInScene(scene());
    holder = &scene().create("Menu", nullptr, false);
  }
  // The button under the menu, shown for the first time.
  WrapperBtOtherGame& showButton() {
    button = WrapperBtOtherGame::CreateIn(scene(), holder->transform());
    EXPECT_NE(button, nullptr);
    holder->setActive(true);
    step();
    return *button;
  }
  // The menu hidden and shown again, at once.
  void reshow() {
    holder->setActive(false);
    holder->setActive(true);
  }
  // Moves the phone's clock to `ms` after the button picked its game.
  void sincePicked(std::int64_t ms) {
    clock().advance(button->timeShoPromogame + ms -
                    rodove::sdk::GameHelper::CurrentTimeMilisReal());
  }
  std::string shown() const {
    const auto* tile = button->gameOther;
    if (!tile->gameObject().activeSelf() && !tile->gameOb) return "<hidden>";
    return tile->gameOb ? tile->gameOb->pkg : "<none>";
  }

  engine::FakeHttpTransport* fake = nullptr;
  engine::GameObject* holder = nullptr;
  WrapperBtOtherGame* button = nullptr;
};

TEST_F(WrapperBtOtherGameTest, WithNothingToPromoteTheButtonStaysHidden) {
  WrapperBtOtherGame& b = showButton();
  EXPECT_FALSE(b.gameOther->gameObject().activeSelf());
  EXPECT_EQ(b.timeShoPromogame, 0);
  EXPECT_FALSE(b.isfirst);
}

TEST_F(WrapperBtOtherGameTest, TheGameChangesOnlyWhenShownAgainMoreThan89999MsLater) {
  storeList("ABC");
  cacheIcon('A');
  cacheIcon('B');
  WrapperBtOtherGame& b = showButton();
  ASSERT_EQ(shown(), pkg('A'));
  EXPECT_TRUE(b.gameOther->gameObject().activeSelf());
  EXPECT_TRUE(b.gameOther->isLoadOk);
  EXPECT_EQ(b.timeShoPromogame, rodove::sdk::GameHelper::CurrentTimeMilisReal());

  const std::int64_t picked = b.timeShoPromogame;
  sincePicked(89999);
  reshow();
  EXPECT_EQ(shown(), pkg('A'));
  EXPECT_EQ(b.timeShoPromogame, picked);
  sincePicked(90000);
  // Not shown again: it keeps its game.
  step();
  EXPECT_EQ(shown(), pkg('A'));
  sincePicked(90000);
  reshow();
  EXPECT_EQ(shown(), pkg('B'));
  EXPECT_EQ(b.timeShoPromogame, picked + 90000);
}

TEST_F(WrapperBtOtherGameTest, AGameWithoutACachedIconGivesWayToOneWithIt) {
  storeList("ABC");
  cacheIcon('C');
  WrapperBtOtherGame& b = showButton();
  EXPECT_EQ(shown(), pkg('C'));
  EXPECT_TRUE(b.gameOther->isLoadOk);
  // The promoted game itself is still A.
  EXPECT_EQ(hub->gamePromoCurr->pkg, pkg('A'));
}

TEST_F(WrapperBtOtherGameTest, WithNoIconCachedTheTileDownloadsItsOwn) {
  fake->answer("https://cdn.test/", 200,
               std::string(std::begin(testing_support::kTwoPixelPng),
                           std::end(testing_support::kTwoPixelPng)));
  storeList("AB");
  WrapperBtOtherGame& b = showButton();
  EXPECT_EQ(shown(), pkg('A'));
  EXPECT_FALSE(b.gameOther->isLoadOk);
  stepFrames(8);
  EXPECT_TRUE(b.gameOther->isLoadOk);
  EXPECT_TRUE(b.gameOther->gameObject().activeSelf());
}

}  // namespace
