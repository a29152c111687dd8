#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "sdk/core/social/leader_board_type.hpp"

namespace engine {
class UiImage;
}

namespace rodove::sdk {

// Sign-in, scores and achievements of the game services. The game keeps no leaderboard, so
// most operations are there for the game's calls and do nothing. One in the first scene;
// main thread.
class SocialHelper : public engine::Component {
 public:
  // The sign-in's answer: its state and three texts (id, name, token).
  using LoginCallback =
      std::function<void(int state, const std::string&, const std::string&, const std::string&)>;

  // The first one created; null when there is none.
  static SocialHelper* Instance();

  int flagAuthent = -1;
  // 1 while a sign-in is under way, 2 once it is done.
  int stateAuthent = 0;
  std::string achiveMentIdSunmit;
  std::string leaderboadIdSubmit;
  int pointtoSubmit = 0;
  double progressAchivementSunmit = 1.0;
  int stepAchiveSunmit = 0;

  bool checkGamePlayInstalled() const;
  // After `seconds` of real time: answers onLoginService(0, "", "", "") unless a sign-in is
  // under way, done, or not begun (state 0, only logged).
  void authentSocialDelay(LoginCallback onLoginService, float seconds);
  void authentSocial(const LoginCallback& onLoginService);
  // The signed-in player's picture; none on this phone.
  std::string getImgUrl() const;
  // cb(false) at once: there is no picture to show.
  void showAvatar(engine::UiImage* image, const std::function<void(bool)>& cb);
  void showLeaderBoard();
  std::string getLeaderBoardId(LEADER_BOARD_TYPE type) const;
  void submitScore(LEADER_BOARD_TYPE type, int score);
  void submitArchivement(const std::string& id, double progress);
  void showArchivement();
  void incrementAchievement(const std::string& id, int step);

  // The game-services class of the helper library, each through a fresh handle of the class.
  static void javaAuthen();
  static void javaSubmitscore(int score, const std::string& leaderboardId);
  static void javaShowLeaderboard();

  void awake() override;
  void onDestroy() override;
};

}  // namespace rodove::sdk
