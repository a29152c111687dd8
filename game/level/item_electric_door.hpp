#pragma once

#include "engine/core/component.hpp"

namespace Battle {

class ClipPlayer;
class Electric;

// An electric door that opens and closes by itself. Its clips "ElectricDoor_Open" and
// "ElectricDoor_Close" move the door and its hitbox.
//
// The wait counts one physics step (0.02 s) per frame, not the frame time: the period in
// seconds depends on the frame rate (125 frames, about 2.1 s at 60 frames per second and
// 4.2 s at 30), and the campaign levels are timed by it. The match pause holds it. Main
// thread.
class ItemElectricDoor : public engine::Component {
 public:
  Electric* electric = nullptr;
  int damage = 50;
  // Physics steps' worth of seconds between two flips.
  float timeDuration = 2.5f;
  ClipPlayer* animation = nullptr;
  float currentTimeWait = 0.0f;
  bool isOpen = false;

 protected:
  // Arms the wait and gives the hitbox its damage.
  void start() override;
  // Counts the wait down and flips the door when it is used up.
  void update() override;
};

}  // namespace Battle
