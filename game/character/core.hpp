#pragma once

#include "engine/core/component.hpp"

namespace Battle {

class Controller;
class CollisionSenses;
class Combat;
class Movement;

// The fighter's moving, sensing and hit-taking parts, on a child object of the fighter; its
// object carries the hit collider (on the Combat child), so hiding it takes the fighter out
// of reach. Main thread.
class Core : public engine::Component {
 public:
  Controller* controller = nullptr;
  Movement* movement = nullptr;
  CollisionSenses* collisionSenses = nullptr;
  Combat* combat = nullptr;
  // Set while the match pause holds the fighter; the tick does nothing then.
  bool pause = false;
  bool isFirstInit = true;

  // Stores the controller; on the first call finds the three parts among the core's
  // children; then initialises movement, senses and combat in that order and clears pause.
  void Initialize(Controller& owner);
  // The per-frame tick, once per frame from the controller while it is active: the
  // velocity is read, then the stun counts down. Allocates nothing.
  void UpdateLogicCore();
  // Back in play: unpaused, shown (hittable again), standing still, not stunned.
  void Active();
  // Hidden: the fighter can no longer be hit or sensed.
  void Deactive();
  // The rigid body freezes (static) / moves again (dynamic).
  void Pause();
  void Resume();
};

}  // namespace Battle
