#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/character/damage_info.hpp"

namespace Battle {

class Boss;

// The NineTailFox's fire orb: launched from the fox's mouth, it rises 3 units forwards and 5
// up over a second, hangs there and rains a fan of fireballs, one every half second, then
// goes out. The throws wait in scaled time and go on through the match pause (the fireballs
// themselves hold in the air). Lives on its own object beside the fox, hidden while idle;
// hiding it ends every throw sequence on it. Main thread.
class FireOrb : public engine::Component {
 public:
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kRiseForward = 3.0f;
  static constexpr float kRiseUp = 5.0f;
  static constexpr float kFirstThrowAfter = 1.5f;
  static constexpr float kThrowEvery = 0.5f;
  // The limit is drawn anew before each throw from these whole numbers (inclusive), so a
  // sequence throws 7, 8 or 9 fireballs.
  static constexpr int kThrowsMin = 7;
  static constexpr int kThrowsMax = 9;
  // The fan: whole degrees from +x, both inclusive, all below the horizontal.
  static constexpr int kAngleMin = -150;
  static constexpr int kAngleMax = -41;

  // The hit every fireball carries.
  DamageInfo damageInfo;
  // The fireball, spawned from the "Projectile" pool.
  std::string fireBallTemplate = "Projectile/FireBall";
  // Whose shots the fireballs are (their level and targets).
  Boss* shooter = nullptr;

  // Shows the orb where it stands, keeps the hit and starts the rise and a throw sequence.
  // A launch while an earlier sequence still runs adds a second one on the same orb: the
  // first to finish hides the orb and so ends the other.
  void Active(int facingDirection, DamageInfo hit);

 private:
  engine::Routine StartThrow();
  void ThrowOne();
};

}  // namespace Battle
