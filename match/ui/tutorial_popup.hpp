#pragma once

#include "engine/core/routine.hpp"
#include "match/ui/popup.hpp"

namespace engine {
class UiButton;
}

namespace Battle {

class WidgetBinder;

// The controls of a boss fight, shown by the boss arena in the player's first two boss
// fights. The match waits while it is open; it can be closed only after a short read.
// Main thread.
class TutorialPopup : public Popup {
 public:
  static constexpr const char* kLayout = "ui/tutorial_popup.json";
  // Seconds of game time before the close button shows.
  static constexpr float kCloseDelay = 3.0f;

  engine::UiButton* closeButton = nullptr;

  void TakeWidgets(WidgetBinder& from);
  void Initialize(PopupManager* manager) override;
  // Shows it with the close button hidden and pauses the match.
  void Show() override;
  // Hides it and resumes the match, whatever paused it.
  void Hide() override;

 private:
  engine::Routine ShowCloseLater();

  engine::RoutineId closeLater_ = 0;
};

}  // namespace Battle
