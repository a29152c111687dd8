#include "match/ui/ingame_screen.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_pointer_events.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/fill_bar.hpp"
#include "game/player/attack_button.hpp"
#include "game/player/static_thumb.hpp"
#include "game/player/touch_button.hpp"
#include "match/flow/game_manager.hpp"
#include "match/score/score_board.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/setting_popup.hpp"
#include "match/ui/widget_binder.hpp"
#include "sdk/ads/placement/ad_audio_helper.hpp"

namespace Battle {
namespace {

// A bar is an object with a "Fill" image, optionally a "Shrink" image behind it and a
// "Lives" text.
FillBar* takeBar(WidgetBinder& from, const std::string& path) {
  auto& bar = from.Widget<FillBar>(path);
  bar.fillbar = &from.Widget<engine::UiImage>(path + "/Fill");
  // Find gives a pointer where Widget gives a reference, so code using these two optional parts
  // has to allow for null.
  bar.shrinkBar = from.Find<engine::UiImage>(path + "/Shrink");
  bar.lifeCountTxt = from.Find<engine::UiText>(path + "/Lives");
  return &bar;
}

}  // namespace

void IngameScreen::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::INGAME;
  openSetting->clicked.subscribe([this] { OpenSetting(); });
}

void IngameScreen::ActiveScreen() {
  ScreenUI::ActiveScreen();
  bossHealthBar->Deactive();
  victoryAnnouncement->setActive(false);
  loseAnnouncement->setActive(false);
  bossDefeat->setActive(false);
  const GameManager* game = GameManager::Instance();
  const bool bossFight = game && game->gameMode == GAMEMODE::BOSS;
  scoreBoard->gameObject().setActive(!bossFight);
  // A boss fight has no clock: its timer would stand at 0 all along.
  if (timerBox_) timerBox_->setActive(!bossFight);
  AdAudioHelper::show(cvAdau, posAdau);
}

void IngameScreen::OpenSetting() {
  const GameManager* game = GameManager::Instance();
  if (!game || game->currentState != GAMESTATE::RUNNING) return;
  // The popup pauses the match; a scene without it logs that and the match goes on.
  PopupManager* popups = PopupManager::Instance();
  // The cast turns both a null result and a popup of another class into null, so ShowWhere runs
  // only on a real settings popup, after ShowPopup has shown it.
  if (auto* setting =
          popups ? dynamic_cast<SettingPopup*>(popups->ShowPopup(PopupName::SETTING)) : nullptr) {
    setting->ShowWhere(ScreenName::INGAME);
  }
}

void IngameScreen::StatusBlocker(bool status) {
  blocker->setActive(status);
}

void IngameScreen::onDisable() {
  AdAudioHelper::hide();
}

void IngameScreen::UpdateTime(float time) {
  // The cast drops the fraction: 12.75 gives the text "12" and a fill of 0.75, and exactly 12.0
  // gives an empty fill. This holds for times of zero or more.
  const int whole = static_cast<int>(time);
  if (timerText) timerText->text = std::to_string(whole);
  if (fillImg) fillImg->fillAmount = time - static_cast<float>(whole);
}

void IngameScreen::TakeWidgets(WidgetBinder& from) {
  staticThumb = &from.Widget<StaticThumb>("Controls/StaticThumb");
  staticThumb->BindZones(from.Widget<engine::UiPointerEvents>("Controls/StaticThumb/Left"),
                         from.Widget<engine::UiPointerEvents>("Controls/StaticThumb/Right"));
  jumpButton = &from.Widget<TouchButton>("Controls/JumpButton");
  lightAttack = &from.Widget<AttackButton>("Controls/AttackButton");
  lightAttack->icon = &from.Widget<engine::UiImage>("Controls/AttackButton/Icon");
  skillButton = &from.Widget<TouchButton>("Controls/SkillButton");
  dashButton = &from.Widget<TouchButton>("Controls/DashButton");

  playerHealthBar = takeBar(from, "Hud/PlayerHealthBar");
  playerFPBar = takeBar(from, "Hud/PlayerFPBar");
  bossHealthBar = takeBar(from, "Hud/BossHealthBar");

  blocker = &from.Object("Blocker");
  readyAnnouncement = &from.Object("Banners/Ready");
  timeUpAnnouncement = &from.Object("Banners/TimeUp");
  victoryAnnouncement = &from.Object("Banners/Victory");
  loseAnnouncement = &from.Object("Banners/Lose");
  bossDefeat = &from.Object("Banners/BossDefeat");
  scoreBoard = &from.Widget<ScoreBoard>("Hud/ScoreBoard");
  hud = &from.Object("Hud");
  openSetting = &from.Widget<engine::UiButton>("Hud/OpenSetting");
  timerBox_ = &from.Object("Hud/Timer");
  timerText = &from.Widget<engine::UiText>("Hud/Timer/Text");
  fillImg = &from.Widget<engine::UiImage>("Hud/Timer/Fill");
  cvAdau = from.root().getInParent<engine::UiCanvas>();
  posAdau = &from.Widget<engine::UiRect>("AudioAdSlot");
}

void IngameScreen::OnDefeatBoss() {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot("Execution", 1.0f, 0.0f, nullptr);
  }
  // The banner stays up until the next ActiveScreen hides it.
  if (bossDefeat) bossDefeat->setActive(true);
}

}  // namespace Battle
