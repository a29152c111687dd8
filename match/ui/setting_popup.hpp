#pragma once

#include "match/ui/popup.hpp"
#include "match/ui/screen_name.hpp"

namespace engine {
class GameObject;
class UiButton;
}  // namespace engine

namespace Battle {

class WidgetBinder;

// Music, sound and vibration toggles, which take effect and are stored at once; from the
// menu also the rate button, from a match home and restart instead, and there the match is
// paused while the popup is open. Main thread.
class SettingPopup : public Popup {
 public:
  static constexpr const char* kLayout = "ui/setting_popup.json";

  engine::UiButton* buttonClose = nullptr;
  engine::UiButton* buttonMusic = nullptr;
  engine::UiButton* buttonSoundFx = nullptr;
  engine::UiButton* buttonVibration = nullptr;
  engine::UiButton* buttonHome = nullptr;
  engine::UiButton* buttonRestart = nullptr;
  engine::UiButton* buttonRating = nullptr;
  // The on-marks, shown while their setting is on.
  engine::GameObject* checkMusic = nullptr;
  engine::GameObject* checkSoundFx = nullptr;
  engine::GameObject* checkVibration = nullptr;
  // Opened from the in-game screen; stays so until the popup is next opened from the menu.
  bool isIngame = false;

  void TakeWidgets(WidgetBinder& from);
  void Initialize(PopupManager* manager) override;
  // Shows the popup with each on-mark as its setting stands.
  void Show() override;
  // Called right after ShowPopup(SETTING) by the screen that opened it: the menu offers
  // rate; any other screen is a match, which pauses, and home and restart are offered.
  void ShowWhere(ScreenName screen);
  // Hides it; a match it paused resumes.
  void Hide() override;
  void CheckStatus(engine::GameObject* obj, bool status);

  void OnClickMusic();
  void OnClickSound();
  void OnClickVibration();
  void OnClickHome();
  void OnClickRestart();
  void OnClickRate();

 private:
  void UpdateMarks();
};

}  // namespace Battle
