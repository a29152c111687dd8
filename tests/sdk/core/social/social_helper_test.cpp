#include "sdk/core/social/social_helper.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "platform/android/helper_library.hpp"
#include "sdk/core/social/game_center_ids.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::HelperLibrary;
using rodove::sdk::LEADER_BOARD_TYPE;
using rodove::sdk::SocialHelper;
using testing_support::EngineTest;

class SocialHelperTest : public EngineTest {
 protected:
  SocialHelper& helper() { return scene().create("SocialHelper").add<SocialHelper>(); }
};

TEST_F(SocialHelperTest, TheFirstHelperIsTheInstanceAndTheIdsAreTheGames) {
  SocialHelper& first = helper();
  helper();
  EXPECT_EQ(SocialHelper::Instance(), &first);
  EXPECT_EQ(first.flagAuthent, -1);
  EXPECT_EQ(first.progressAchivementSunmit, 1.0);
  EXPECT_EQ(first.getLeaderBoardId(LEADER_BOARD_TYPE::TYPE_LEVEL), "");
  EXPECT_STREQ(rodove::sdk::GameCenterIds::leaderboard_total_high_score,
               "com.game.casual.trevik.high_score");
  EXPECT_FALSE(first.checkGamePlayInstalled());
  EXPECT_TRUE(engine::Log::contains("mysdk: checkGamePlayInstalled"));
}

TEST_F(SocialHelperTest, ADelayedSignInAnswersOnlyWhenNoneIsUnderWayAndOneWasAskedFor) {
  struct Case {
    int state;
    bool answered;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{-1, true}}) {
    SCOPED_TRACE(c.state);
    SocialHelper& social = helper();
    social.stateAuthent = c.state;
    std::vector<int> answers;
    social.authentSocialDelay([&](int state, const std::string&, const std::string&,
                                  const std::string&) { answers.push_back(state); },
                              2.0f);
    run(1.9);
    EXPECT_TRUE(answers.empty());
    run(0.2);
    EXPECT_EQ(answers, c.answered ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_TRUE(engine::Log::contains("mysdk: social authentSocialDelay 2"));
    scene().destroy(social.gameObject());
    step();
  }
  EXPECT_TRUE(engine::Log::contains("mysdk: social authentSocialDelay 3"));
}

TEST_F(SocialHelperTest, TheAvatarAnswersNoneAtOnce) {
  SocialHelper& social = helper();
  std::vector<bool> answers;
  social.showAvatar(nullptr, [&](bool shown) { answers.push_back(shown); });
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(SocialHelperTest, TheGameServicesAreCalledByNameWithTheirArguments) {
  EXPECT_FALSE(HelperLibrary::socialSignedIn());
  SocialHelper::javaAuthen();
  EXPECT_TRUE(HelperLibrary::socialSignedIn());
  SocialHelper::javaSubmitscore(420, "com.game.casual.trevik.high_score");
  SocialHelper::javaShowLeaderboard();
  const auto calls = HelperLibrary::calls();
  std::vector<std::string> methods;
  for (const auto& call : calls) {
    if (call.className == HelperLibrary::kGameServices) methods.push_back(call.method);
  }
  EXPECT_EQ(methods, (std::vector<std::string>{"login", "submitScore", "showLeaderBoard"}));
  EXPECT_EQ(HelperLibrary::calls("submitScore").back().args,
            (std::vector<std::string>{"420", "\"com.game.casual.trevik.high_score\""}));
}

TEST_F(SocialHelperTest, AFailingSignInIsLoggedAndLeavesThePlayerSignedOut) {
  HelperLibrary::setFailing("login", true);
  SocialHelper::javaAuthen();
  EXPECT_FALSE(HelperLibrary::socialSignedIn());
  EXPECT_TRUE(engine::Log::contains("mysdk: ex="));
}

}  // namespace
