#pragma once

#include "match/ui/screen_ui.hpp"

namespace engine {
class GameObject;
class UiButton;
class UiCanvas;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace Battle {

class AttackButton;
class FillBar;
class ScoreBoard;
class StaticThumb;
class TouchButton;
class WidgetBinder;

// The screen of a running match: the touch controls the player's input reads, the bars, the
// banners, the timer. Laid out by the layout data below. Main thread.
class IngameScreen : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/ingame_screen.json";

  // Touch controls (the player's input reads these).
  StaticThumb* staticThumb = nullptr;
  TouchButton* jumpButton = nullptr;
  AttackButton* lightAttack = nullptr;
  TouchButton* skillButton = nullptr;
  TouchButton* dashButton = nullptr;
  // Bars: the player's own bar, its second bar, and the boss-fight bar the arena takes.
  FillBar* playerHealthBar = nullptr;
  FillBar* playerFPBar = nullptr;
  FillBar* bossHealthBar = nullptr;
  // Covers the controls so no press reaches them (the countdown).
  engine::GameObject* blocker = nullptr;
  // Banners.
  engine::GameObject* readyAnnouncement = nullptr;
  engine::GameObject* timeUpAnnouncement = nullptr;
  engine::GameObject* victoryAnnouncement = nullptr;
  engine::GameObject* loseAnnouncement = nullptr;
  engine::GameObject* bossDefeat = nullptr;
  // The fighters' ranking.
  ScoreBoard* scoreBoard = nullptr;
  engine::GameObject* hud = nullptr;
  engine::UiButton* openSetting = nullptr;
  engine::UiText* timerText = nullptr;
  // The running second as a fill.
  engine::UiImage* fillImg = nullptr;
  // Where an audio ad may show its widget.
  engine::UiCanvas* cvAdau = nullptr;
  engine::UiRect* posAdau = nullptr;

  // A boss fight won: the sound "Execution" and the boss-defeated banner.
  void OnDefeatBoss();
  // Names the screen INGAME; the settings button opens the settings.
  void Initialize(UIManager* uiManager) override;
  // Shows the screen for a new match: no boss bar, no end banner, the score board and the
  // timer unless the match is a boss fight, and an audio ad may play.
  void ActiveScreen() override;
  // The settings popup (which pauses the match), only while the match runs.
  void OpenSetting();
  // Shows or hides the blocker over the controls.
  void StatusBlocker(bool status);
  // The timer shows the whole seconds of `time`, the fill the part of a second.
  void UpdateTime(float time);
  // Takes the widgets of the screen's layout, adding the game's widgets to them.
  void TakeWidgets(WidgetBinder& from);

 protected:
  // The audio ad goes with the screen.
  void onDisable() override;

 private:
  // The timer's box (its text and fill), hidden in boss fights.
  engine::GameObject* timerBox_ = nullptr;
};

}  // namespace Battle
