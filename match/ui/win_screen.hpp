#pragma once

#include <string>
#include <vector>

#include "game/character/character_match_info.hpp"
#include "match/ui/screen_ui.hpp"

namespace engine {
class ParticleEmitter;
class Transform;
class UiButton;
class UiText;
}  // namespace engine

namespace Battle {

class RankInfo;
class WidgetBinder;

// The result screen of a campaign match, won or lost: the level, the ranking with every
// fighter in its skin and pose, the reward, and the way on (Next after a win, Replay after a
// loss, Home). Laid out by the layout data below; every child of "Charts" holds one ranking
// entry, and a match with more fighters than that adds entries that look as the last one.
// Main thread.
class WinScreen : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/win_screen.json";
  // The interstitial asked for after a level.
  static constexpr const char* kAdPlacement = "play_game";

  engine::UiButton* nextLevelBtn = nullptr;
  engine::UiButton* homeBtn = nullptr;
  engine::UiButton* replayBtn = nullptr;
  engine::UiText* levelText = nullptr;
  // The ranking entries, top row first.
  std::vector<RankInfo*> charts;
  // Played when the screen opens.
  std::vector<engine::ParticleEmitter*> winFXs;
  // The coins the last opening paid (shown under the ranking).
  int lastReward = 0;
  engine::UiText* rewardText = nullptr;

  // Names the screen WIN and wires its buttons.
  void Initialize(UIManager* uiManager) override;
  // Once per opening, by the game manager at the end of a campaign match (levelSelect has
  // already moved on after a win), with the ranking in score-board order: the level text,
  // the after-level interstitial, the effects, the ranking, then the reward of a win
  // (level x 300 plus level x 10 to level x 50 - 1) or of a loss (level x 100).
  void InitializeCharts(const std::vector<CharacterMatchInfo>& players, bool isWin);
  // The analytics event of a replay, then the match again.
  void Replay();
  void TakeWidgets(WidgetBinder& from);

 private:
  // One more ranking entry, in a slot that looks as the layout's last one; false (logged)
  // when none could be built.
  bool AddChart();
  // A ranking entry built into a slot of "Charts".
  bool FillSlot(engine::Transform& slot);

  engine::Transform* chartsHolder_ = nullptr;
  std::vector<std::string> poses_;
};

}  // namespace Battle
