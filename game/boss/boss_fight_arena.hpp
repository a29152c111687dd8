#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Transform;
}

namespace Battle {

class Boss;
class FillBar;

// The arena of a boss level: frames the camera on its box, pools the health of its bosses
// into the in-game screen's boss bar, starts the fight when the player walks into the box
// (the tutorial popup in the player's first two boss fights), and once the pool is used up
// shows the boss-defeated banner and ends the boss match with a win. The player's defeat is
// the match layer's. Main thread.
class BossFightArena : public engine::Component {
 public:
  // The banner this long after the pool ran out, the result this long after the banner.
  static constexpr double kBannerDelay = 3.0;
  static constexpr double kResultDelay = 10.0;
  // The bar fills over this long; the camera frames the box over this long.
  static constexpr float kCameraFrameTime = 1.5f;
  // The tutorial shows while the stored count is at most this.
  static constexpr int kTutorialShows = 1;

  float arenaRangeX = 10.0f;
  float arenaRangeY = 10.0f;
  glm::vec2 offsetCamera{0.0f};
  // Centre of the box; at depth 0.
  engine::Transform* center = nullptr;
  std::vector<Boss*> bosses;
  int bossCount = 0;
  FillBar* healthBar = nullptr;
  float totalHealth = 0.0f;
  float currentHealth = 0.0f;
  bool battleActive = false;
  float timeDelayBattleActive = 1.0f;
  // Set once the pool ran out: the banner and the result come once.
  bool fightFinished = false;

  // When the boss level has been set up: the bosses, the music, the camera, the hidden bar.
  virtual void Initialize();
  // Every hit on any of the bosses.
  void OnBossTakeDamage(int damage);
  // The pool left as a fraction of the total; 0 when there is no total.
  float HealthFraction() const;

 protected:
  void update() override;

 private:
  void StartFight();
  engine::Routine IEDelayBattleActive();
  engine::Routine FinishFight();
};

}  // namespace Battle
