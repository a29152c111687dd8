/*
 * Flips the music, sound and vibration settings held by GameManager and redraws their on-marks
 * from the stored values. TakeWidgets has to run before Initialize, which subscribes the buttons
 * it finds. On opening, Show comes first and ShowWhere second; the latter sets isIngame, and Hide
 * reads that flag to decide whether a match has to be resumed.
 */
#include "match/ui/setting_popup.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "game/common/audio_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/ui/widget_binder.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace Battle {
namespace {

constexpr int kOn = 1;

void setShown(engine::GameObject* object, bool on) {
  if (object) object->setActive(on);
}

// A null button is skipped, so the popup can be initialised without its widgets.
template <class Action>
void wire(engine::UiButton* button, Action action) {
  if (button) button->clicked.subscribe(action);
}

}  // namespace

void SettingPopup::TakeWidgets(WidgetBinder& from) {
  buttonClose = &from.Widget<engine::UiButton>("Panel/Close");
  buttonMusic = &from.Widget<engine::UiButton>("Panel/Music");
  buttonSoundFx = &from.Widget<engine::UiButton>("Panel/Sound");
  buttonVibration = &from.Widget<engine::UiButton>("Panel/Vibration");
  buttonHome = &from.Widget<engine::UiButton>("Panel/Home");
  buttonRestart = &from.Widget<engine::UiButton>("Panel/Restart");
  buttonRating = &from.Widget<engine::UiButton>("Panel/Rate");
  checkMusic = &from.Object("Panel/Music/Check");
  checkSoundFx = &from.Object("Panel/Sound/Check");
  checkVibration = &from.Object("Panel/Vibration/Check");
}

// Meant to run once: a second run would subscribe the toggles again, and one click would then flip
// a setting twice.
void SettingPopup::Initialize(PopupManager* manager) {
  Popup::Initialize(manager);
  popupName = PopupName::SETTING;
  wire(buttonClose, [this] { Hide(); });
  wire(buttonMusic, [this] { OnClickMusic(); });
  wire(buttonSoundFx, [this] { OnClickSound(); });
  wire(buttonVibration, [this] { OnClickVibration(); });
  wire(buttonHome, [this] { OnClickHome(); });
  wire(buttonRestart, [this] { OnClickRestart(); });
  wire(buttonRating, [this] { OnClickRate(); });
}

void SettingPopup::Show() {
  Popup::Show();
  UpdateMarks();
}

void SettingPopup::ShowWhere(ScreenName screen) {
  const bool fromMenu = screen == ScreenName::MENU;
  isIngame = !fromMenu;
  if (isIngame) {
    if (GameManager* game = GameManager::TryInstance()) game->PauseGame();
  }
  // The button is tested here because taking its object dereferences it; setShown's own null test
  // would come too late.
  if (buttonHome) setShown(&buttonHome->gameObject(), isIngame);
  if (buttonRestart) setShown(&buttonRestart->gameObject(), isIngame);
  if (buttonRating) setShown(&buttonRating->gameObject(), fromMenu);
}

void SettingPopup::Hide() {
  Popup::Hide();
  if (!isIngame) return;
  if (GameManager* game = GameManager::TryInstance()) game->ResumeGame();
}

void SettingPopup::CheckStatus(engine::GameObject* obj, bool status) {
  setShown(obj, status);
}

// Flips the sign, so 1 becomes -1 and -1 becomes 1 again. This relies on the stored value never
// being 0, which negation leaves as it is.
void SettingPopup::OnClickMusic() {
  GameManager::MusicSetting(-GameManager::MusicSetting());
  if (AudioManager* audio = AudioManager::TryInstance()) {
    if (GameManager::MusicSetting() == kOn) {
      audio->ResumeMusic();
    } else {
      audio->StopMusic();
    }
  }
  UpdateMarks();
}

void SettingPopup::OnClickSound() {
  GameManager::SoundSetting(-GameManager::SoundSetting());
  UpdateMarks();
}

// Unlike the other two settings this one switches between 1 and 0: a stored 1 becomes 0, and
// anything else becomes 1.
void SettingPopup::OnClickVibration() {
  GameManager::VibrateSetting(GameManager::VibrateSetting() != kOn ? kOn : 0);
  UpdateMarks();
}

void SettingPopup::OnClickHome() {
  // Hide resumes the paused match, so it comes before BackToMenu; the other way round the resume
  // would reach the game after it had gone to the menu.
  Hide();
  if (GameManager* game = GameManager::TryInstance()) game->BackToMenu();
}

void SettingPopup::OnClickRestart() {
  // Closing first also resumes the match, so a refusal by the gate below leaves it running and not
  // paused with no popup open.
  Hide();
  GameManager* game = GameManager::TryInstance();
  if (!game) return;
  // Offline past the early launches the gate refuses and opens its popup: the match goes on
  // as it stood, so it is asked before anything of the level is let go.
  auto* sdk = rodove::sdk::SDKManager::Instance();
  if (sdk && !sdk->checkConnection("", "")) return;
  // The running level goes back to its pools first, as on the way home: the interstitial
  // before the level may show now, and the old fighters, weapon drops and billboards must not
  // stand behind it.
  if (game->levelController) game->levelController->FreeAll();
  game->OnClickPlay();
}

void SettingPopup::OnClickRate() {
  if (auto* sdk = rodove::sdk::SDKManager::Instance()) sdk->showRate();
}

void SettingPopup::UpdateMarks() {
  setShown(checkMusic, GameManager::MusicSetting() == kOn);
  setShown(checkSoundFx, GameManager::SoundSetting() == kOn);
  setShown(checkVibration, GameManager::VibrateSetting() == kOn);
}

}  // namespace Battle
