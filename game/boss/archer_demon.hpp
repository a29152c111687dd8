#pragma once

#include "game/boss/boss.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/state.hpp"

namespace Battle {

class ArcherDemon;

// The demon archer: stands where its level puts it and takes hits; they count against the
// arena's pool, but it neither reacts nor dies.

class ArcherDemonAnimator : public AnimatorHandle {
 public:
  void ResetAnimator() override {}
  void UpdateLogic() override {}
};

// Nothing builds it.
class ArcherDemonIdleState : public State {
 public:
  explicit ArcherDemonIdleState(ArcherDemon* archerDemon);
  ArcherDemon* archerDemon = nullptr;
  void EnterState() override {}
  void UpdateLogic() override {}
  void UpdatePhysic() override {}
  void ExitState() override {}
};

class ArcherDemon : public Boss {
 public:
  ArcherDemon();
  void Active() override { isActive = true; }
  void OnKillObject(int) override {}
  void UpdateLogic() override {}
  void UpdatePhysic() override {}
};

}  // namespace Battle
