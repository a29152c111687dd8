#pragma once

#include <memory>

#include "game/mob/ground_enemy.hpp"

namespace engine {
class SkeletonFigure;
}

namespace Battle {

class CreeperExplodeState;

// The walking bomb: its attack is a 1.5 s swell, red, then a blast that hurts every fighter
// of another kind within 2 units and kills the creeper.
class Creeper : public GroundEnemy {
 public:
  Creeper();
  ~Creeper() override;

  // The figure tinted before the blast; may be null.
  engine::SkeletonFigure* render = nullptr;

  // A creeper from the pool starts in its own colours again.
  void Initialize() override;

 private:
  std::unique_ptr<CreeperExplodeState> explode_;
};

}  // namespace Battle
