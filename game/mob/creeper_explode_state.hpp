#pragma once

#include "engine/core/color.hpp"
#include "game/character/state.hpp"

namespace Battle {

class Creeper;

// "Attack": the creeper stops, swells red for 1.5 s and blows up, whether its target stayed
// or not.
class CreeperExplodeState : public State {
 public:
  static constexpr float kFuse = 1.5f;
  // Fighters whose squared distance is at most this take the blast.
  static constexpr float kBlastRadiusSquared = 4.0f;
  static constexpr float kEffectHeight = 1.0f;
  static constexpr float kEffectLife = 2.0f;

  explicit CreeperExplodeState(Creeper* creeper);

  Creeper* creeper = nullptr;
  float explodeTimer = 0.0f;
  bool animExplosion = false;

  void EnterState() override;
  void UpdateLogic() override;
  // The fuse burns in the frame step and the blast ends the creeper; the physics step and
  // leaving have nothing to do.
  void UpdatePhysic() override {}
  void ExitState() override {}

 private:
  void Explode();
  engine::Color startTint_;
};

}  // namespace Battle
