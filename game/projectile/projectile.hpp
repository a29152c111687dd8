#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/assets/poolable.hpp"
#include "engine/core/component.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/contact_listener.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/damage_info.hpp"
#include "game/common/match_pause_watch.hpp"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Battle {

// A thrown or fired thing that carries a prepared hit until it touches something. Taken from
// the object pool "Projectile" and always given back to it (rockets excepted: their boss
// makes and destroys them). Its collider is a trigger; every trigger contact goes to
// OnCollision. Moves and counts its life in the per-frame step; the match pause holds it in
// the air, its life and the speed of its body kept. Main thread.
class Projectile : public engine::Component,
                   public engine::ContactListener,
                   public engine::Poolable {
 public:
  static constexpr const char* kPoolName = "Projectile";

  // World units per second of the straight movement.
  float speed = 0.0f;
  // The visible body and the impact effect; children of the projectile, may be null.
  engine::GameObject* display = nullptr;
  engine::GameObject* impact = nullptr;
  // Flying and able to hit.
  bool isActive = false;
  // Already given back to the pool.
  bool isPooled = false;
  DamageInfo damageInfo;
  glm::vec2 direction{0.0f};
  // Seconds until it goes back to the pool; 0 = no limit.
  float lifeTimer = 0.0f;
  // The fighters' hit layers it may hit, taken from the shooter in Initialize
  // (Controller::TargetLayers); 0 keeps those of the template's mask. A mob's shot thus passes
  // other mobs, as its swing does.
  engine::LayerMask shooterTargets = 0;
  // The fighters' hit layers, which `shooterTargets` replaces in the template's mask.
  engine::LayerMask fighterLayers = 0;

  // Stores the flight, the hit and its owner's target layers, turns the collider on, shows
  // the body and hides the impact, and clears the life limit. Subclasses run this first.
  virtual void Initialize(glm::vec2 flightDirection, const DamageInfo& hit);
  // Once a frame before the life timer: Move() while active.
  virtual void UpdateLogic();
  // Straight along `direction` at `speed`.
  virtual void Move();
  // Each trigger contact of the projectile's collider (in the fixed step, after physics).
  virtual void OnCollision(engine::Collider& other) = 0;

  // Back to the pool after `time` seconds; at once when 0 or less.
  void Deactive(float time);

  // The rotation about z that turns the local +x axis (where every projectile's body
  // points) along `along`; none for a zero vector.
  static glm::quat LookAlong(glm::vec2 along);

 protected:
  // The template's `layerContact` with its fighters' hit layers (player, enemy, mob)
  // replaced by `shooterTargets` when the shooter named some; ground and the rest stay.
  engine::LayerMask ContactLayers(engine::LayerMask layerContact) const;
  // The shared contact rule: active, the other collider on one of ContactLayers(layerContact),
  // and not the sender's.
  bool AcceptsContact(const engine::Collider& other, engine::LayerMask layerContact) const;
  // The collider belongs to whoever fired: the sender's collider named in the hit, or any
  // collider of the owning fighter (its solid body as well as its hit collider).
  bool IsSender(const engine::Collider& other) const;
  // Hands the hit to the collider's damage receiver, when it has one; false when it has none.
  bool Hit(engine::Collider& other) const;
  // The projectile's own collider on or off.
  void SetColliderEnabled(bool on);
  // Shows or hides one of the parts; a shown impact plays its particles.
  static void Show(engine::GameObject* part, bool on);

  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  // Gives the object back to the pool it is out from; one that came from no pool has
  // nowhere to go back to and is destroyed.
  void ReturnToPool();
  // The match pause: a body of its own stands still, and moves on as it did after it.
  void HoldBody(bool hold);

  struct HeldBody {
    engine::BodyType type = engine::BodyType::Dynamic;
    glm::vec2 velocity{0.0f};
  };
  MatchPauseWatch pause_;
  std::optional<HeldBody> held_;
};

}  // namespace Battle
