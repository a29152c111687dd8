#include "sdk/core/ui/update_game_controller.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/ui/ui_text.hpp"
#include "platform/android/helper_library.hpp"
#include "tests/sdk/core/ui/sdk_ui_test.hpp"

namespace {

using platform::android::HelperLibrary;
using rodove::sdk::SDKManager;
using rodove::sdk::UpdateGameController;

class UpdateGameControllerTest : public testing_support::SdkUiTest {
 protected:
  void SetUp() override {
    SdkUiTest::SetUp();
    launch();
  }

  // The popup as the update check opens it; null when nothing was opened.
  UpdateGameController* open(int verup, int status, const std::string& link,
                             const std::string& title = "New fighters",
                             const std::string& des = "Update to meet them") {
    SDKManager::Instance()->showUpdate(verup, status, "com.example.dunvale", link, title, des);
    step();
    return SDKManager::Instance()->updateGameController.get();
  }

  static bool shown(const UpdateGameController& popup) {
    return popup.gameObject().activeInHierarchy();
  }

  static std::vector<std::string> opened() {
    std::vector<std::string> links;
    for (const auto& call : HelperLibrary::calls("startActivity")) links.push_back(call.args.at(0));
    return links;
  }
};

TEST_F(UpdateGameControllerTest, AnOlderVersionOpensNothing) {
  UpdateGameController* popup = open(9, 1, "");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(shown(*popup));
}

TEST_F(UpdateGameControllerTest, AForcedUpdateHasNoCloseAndStaysOpenAfterTheLink) {
  UpdateGameController* popup = open(12, 2, "https://example.com/dunvale");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(shown(*popup));
  EXPECT_FALSE(popup->btClose->activeSelf());
  ASSERT_TRUE(tap(popup->btUpdate));
  EXPECT_TRUE(shown(*popup));
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_NE(opened()[0].find("https://example.com/dunvale"), std::string::npos);
}

TEST_F(UpdateGameControllerTest, AnOptionalUpdateClosesFirstAndWithoutALinkOpensTheStorePage) {
  UpdateGameController* popup = open(10, 1, "x");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->btClose->activeSelf());
  ASSERT_TRUE(tap(popup->btUpdate));
  EXPECT_FALSE(shown(*popup));
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_NE(opened()[0].find("market://details?id=com.example.dunvale"), std::string::npos);
}

TEST_F(UpdateGameControllerTest, OnlyWebAndStoreLinksOpen) {
  struct Case {
    const char* link;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.com/a", true},         {"http://example.com/a", true},
      {"market://details?id=a", true},         {"javascript:alert(1)", false},
      {"file:///data/data/app/secret", false}, {"intent://scan/#Intent;end", false}};
  UpdateGameController* popup = open(12, 2, "");
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    HelperLibrary::clearCalls();
    popup->linkUpdate = c.link;
    ASSERT_TRUE(tap(popup->btUpdate));
    EXPECT_EQ(opened().size(), c.opens ? 1u : 0u);
  }
  EXPECT_TRUE(engine::Log::contains("mysdk: link refused"));
}

TEST_F(UpdateGameControllerTest, ShortTextsLeaveTheLayoutsOwnAndCloseHidesThePopupWithItsParent) {
  UpdateGameController* popup = open(11, 1, "", "New", "Go");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtTitle->text, "A new version is out");
  EXPECT_EQ(popup->txtDes->text, "Update the game to get the new levels and fighters");
  open(11, 1, "", "Season two", "Two new arenas");
  EXPECT_EQ(popup->txtTitle->text, "Season two");
  EXPECT_EQ(popup->txtDes->text, "Two new arenas");

  ASSERT_TRUE(tap(popup->btClose->get<engine::UiButton>()));
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_FALSE(SDKManager::Instance()->canvasUpdate->activeSelf());
  open(11, 1, "");
  EXPECT_TRUE(shown(*popup));
}

}  // namespace
