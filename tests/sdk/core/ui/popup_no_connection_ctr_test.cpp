#include "sdk/core/ui/popup_no_connection_ctr.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/net/reachability.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/core/ui/sdk_ui_test.hpp"

namespace {

using rodove::sdk::PopupNoConnectionCtr;

class PopupNoConnectionCtrTest : public testing_support::SdkUiTest {
 protected:
  // Offline on the tenth launch: the gate refuses and opens the popup.
  PopupNoConnectionCtr& open(const std::string& title = "", const std::string& msg = "") {
    rodove::sdk::SDKManager& manager = launch();
    engine::Reachability::setOverride(false);
    rodove::sdk::PrefsBase::Instance().setInt("mem_gl_count_play", 10);
    EXPECT_FALSE(manager.checkConnection(title, msg));
    step();
    return *manager.PopupLoseConnection.get();
  }

  // A button of the game under the SDK's canvas, as wide as the screen.
  int* gameButtonClicks() {
    engine::GameObject& canvas = scene().create("GameCanvas");
    canvas.add<engine::UiCanvas>();
    engine::GameObject& object = scene().create("GameButton", &canvas.transform());
    object.add<engine::UiRect>().fillParent();
    object.add<engine::UiImage>();
    gameButton = &object.add<engine::UiButton>();
    gameButton->clicked.subscribe([this] { ++clicks; });
    return &clicks;
  }

  engine::UiButton* gameButton = nullptr;
  int clicks = 0;
};

TEST_F(PopupNoConnectionCtrTest, MissingOrShortTextsGiveWayToTheStandardOnes) {
  struct Case {
    const char* title;
    const char* msg;
    const char* shownTitle;
    const char* shownMsg;
  };
  const std::string standardMsg = PopupNoConnectionCtr::kDefaultMessage;
  const Case cases[] = {
      {"", "", "Warning!", standardMsg.c_str()},
      {"Oops!", "Retry", "Warning!", standardMsg.c_str()},
      {"Offline", "No network", "Offline", "No network"},
      {"No connection", "Connect to play on", "No connection", "Connect to play on"},
  };
  PopupNoConnectionCtr& popup = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    popup.show(c.title, c.msg);
    EXPECT_EQ(popup.title->text, c.shownTitle);
    EXPECT_EQ(popup.msgtxt->text, c.shownMsg);
  }
}

TEST_F(PopupNoConnectionCtrTest, ItOpensOverTheGameAndCloseGivesControlBack) {
  int* clicks = gameButtonClicks();
  PopupNoConnectionCtr& popup = open();
  ASSERT_TRUE(popup.gameObject().activeInHierarchy());
  ASSERT_TRUE(tap(gameButton));
  EXPECT_EQ(*clicks, 0) << "the popup lets a tap through to the game";

  ASSERT_TRUE(tap(popup.btClose));
  EXPECT_FALSE(popup.gameObject().activeSelf());
  ASSERT_TRUE(tap(gameButton));
  EXPECT_EQ(*clicks, 1);
}

TEST_F(PopupNoConnectionCtrTest, RetryClosesOnlyOnceTheNetworkIsBack) {
  PopupNoConnectionCtr& popup = open();
  ASSERT_TRUE(tap(popup.btRetry));
  EXPECT_TRUE(popup.gameObject().activeSelf());
  engine::Reachability::setOverride(true);
  ASSERT_TRUE(tap(popup.btRetry));
  EXPECT_FALSE(popup.gameObject().activeSelf());
}

}  // namespace
