#include "sdk/core/social/social_helper.hpp"

#include <exception>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "platform/android/helper_library.hpp"
#include "platform/android/java_runtime.hpp"
#include "sdk/core/platform/game_helper_android.hpp"
#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Slot = RegisteredInstance<SocialHelper>;
using platform::android::HelperLibrary;

constexpr const char* kGamesPackage = "com.google.android.play.games";
// Shorter than this, an avatar address cannot be one.
constexpr std::size_t kShortestAvatarUrl = 6;

// A failing phone is logged, never thrown into the game.
template <class Call>
void toGameServices(Call call) {
  try {
    const platform::android::JavaClass services(HelperLibrary::kGameServices);
    call(services);
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ex=") + e.what());
  }
}

engine::Routine delayedSignIn(SocialHelper& helper, SocialHelper::LoginCallback onLoginService,
                              float seconds) {
  engine::logDebug("mysdk: social authentSocialDelay 1");
  // Real time, as every SDK wait: an ad may hold the game's clock.
  co_await engine::waitRealSeconds(seconds);
  engine::logDebug("mysdk: social authentSocialDelay 2");
  if (helper.stateAuthent == 1 || helper.stateAuthent == 2) co_return;
  if (helper.stateAuthent == 0) {
    engine::logDebug("mysdk: social authentSocialDelay 3");
    co_return;
  }
  if (onLoginService) onLoginService(0, "", "", "");
}

}  // namespace

SocialHelper* SocialHelper::Instance() {
  return Slot::get();
}

void SocialHelper::awake() {
  Slot::claim(this);
}

void SocialHelper::onDestroy() {
  Slot::release(this);
}

bool SocialHelper::checkGamePlayInstalled() const {
  engine::logDebug("mysdk: checkGamePlayInstalled");
  return plugin::Android::GameHelperAndroid::checkPackageAppIsPresent(kGamesPackage);
}

void SocialHelper::authentSocialDelay(LoginCallback onLoginService, float seconds) {
  startRoutine(delayedSignIn(*this, std::move(onLoginService), seconds));
}

void SocialHelper::authentSocial(const LoginCallback& /*onLoginService*/) {}

std::string SocialHelper::getImgUrl() const {
  return {};
}

void SocialHelper::showAvatar(engine::UiImage* /*image*/, const std::function<void(bool)>& cb) {
  // The image cache would fetch a longer address; this phone never signs a player in with a
  // picture, so there is none to fetch.
  if (getImgUrl().size() < kShortestAvatarUrl && cb) cb(false);
}

void SocialHelper::showLeaderBoard() {}

std::string SocialHelper::getLeaderBoardId(LEADER_BOARD_TYPE /*type*/) const {
  return {};
}

void SocialHelper::submitScore(LEADER_BOARD_TYPE /*type*/, int /*score*/) {
  // The game posts no score; only the sign-in is looked at.
  (void)HelperLibrary::socialSignedIn();
}

void SocialHelper::submitArchivement(const std::string& /*id*/, double /*progress*/) {}

void SocialHelper::showArchivement() {}

void SocialHelper::incrementAchievement(const std::string& /*id*/, int /*step*/) {}

void SocialHelper::javaAuthen() {
  toGameServices([](const platform::android::JavaClass& c) { c.callStatic("login"); });
}

void SocialHelper::javaSubmitscore(int score, const std::string& leaderboardId) {
  toGameServices([&](const platform::android::JavaClass& c) {
    c.callStatic("submitScore", score, leaderboardId);
  });
}

void SocialHelper::javaShowLeaderboard() {
  toGameServices([](const platform::android::JavaClass& c) { c.callStatic("showLeaderBoard"); });
}

}  // namespace rodove::sdk
