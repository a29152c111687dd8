#pragma once

#include <array>
#include <limits>
#include <span>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/event.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/action_queue.hpp"
#include "game/character/controller.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/state_machine.hpp"

#include "engine/core/routine.hpp"

namespace engine {
class Collider;
class ContentRecord;
class ParticleEmitter;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

class AIAction;
class BossFightArena;
class GroundChest;
class State;

// The controller of every boss: its own frame and physics-step loop around a current State
// and a first-in first-out queue of AIActions, the match pause, the base hit handling and
// death. A concrete boss is its states, actions and numbers: it overrides Initialize (calls
// this one, then builds its states), Active, UpdateLogic and UpdatePhysic. Bosses are of
// CharacterType::Boss, so hits never push them and they never target each other.
//
// The frame and physics steps skip while inactive or while the match is PAUSE; while it is
// STOP the state still runs but no action advances. Main thread.
class Boss : public Controller {
 public:
  ~Boss() override;

  BossFightArena* arena = nullptr;
  StateMachine stateMachine;
  ActionQueue queueAction;
  State* currentState() const { return stateMachine.currentState; }
  // The state name every frame and the note of each attack line taken, in the debug log; off
  // unless a developer turns it on.
  static bool logStates;

  // Sight and hitboxes search these layers; the sight box is centred at the position plus
  // centerView (not mirrored) with size viewSize.
  engine::LayerMask layerTarget = 0;
  glm::vec2 centerView{0.0f};
  glm::vec2 viewSize{10.0f, 4.0f};
  // The model's yaw when facing left and right (see HandleLockTarget), and where it stands.
  float yawLeft = 270.0f;
  float yawRight = 100.0f;
  float modelYaw = 100.0f;
  // The facing Initialize gives the boss: +1 right, -1 left (the level's "facing").
  int startFacing = 1;
  // The horizontal limits, world x, that leaps and dashes land within (no limit unless the
  // template sets them).
  float xMin = std::numeric_limits<float>::lowest();
  float xMax = std::numeric_limits<float>::max();

  // The dissolving death: effects, the loot chest and its coins (set on the template).
  engine::ParticleEmitter* fadeOutFX = nullptr;
  engine::ParticleEmitter* explosionFX = nullptr;
  GroundChest* groundChest = nullptr;
  int numOfCoin = 0;
  // The model's opacity during the dissolve: 2 down to 0 at 0.5 a second.
  float dissolve = 0.0f;
  static constexpr float kDissolveStart = 2.0f;
  static constexpr float kDissolveRate = 0.5f;

  // The layers of a boss's animation state machine: standing, running and reacting below,
  // the clips of its actions over them.
  static constexpr int kBaseLayer = 0;
  static constexpr int kActionLayer = FighterAnimation::kActionLayer;
  // Sight queries that keep no buffer of their own consider this many colliders.
  static constexpr std::size_t kSightSlots = 8;

  // How a concrete boss answers a hit that got through (ReactToHit).
  struct HitReaction {
    // The "Die" clip starts before Die instead of after it.
    bool dieClipFirst = false;
    // "IsInteracting" as the "Die" clip leaves it.
    bool dieInteracting = true;
    // A hit that does not kill plays "Hit" on the base layer, so the actions go on.
    bool hitClip = true;
  };

  // Inactive, full health, subscribed to the match pause; the arena gets the hits.
  virtual void Initialize(BossFightArena* owner);
  // The concrete boss's own numbers from its template's "controller" record.
  virtual void ReadNumbers(const engine::ContentRecord& /*numbers*/) {}
  // The parts a concrete boss has beyond the shared ones (launch points, effects of its
  // blows, pieces beside it), from its whole file, once its model stands.
  virtual void AssembleParts(engine::Scene& /*scene*/, const engine::ContentRecord& /*data*/) {}
  // The concrete boss's part of the frame step and the physics step.
  virtual void UpdateLogic() = 0;
  virtual void UpdatePhysic() = 0;

  void OnTakeDamage(DamageInfo info) override;
  // The head action leaves (its exit enters the next), then the queue is emptied, the hit
  // collider goes and the boss is out of play.
  void Die(bool deactiveCharacter) override;
  void Pause() override;
  void Resume() override;

  // The death sequence the dying bosses start after Die: the model dissolves over 4 s (on
  // through a match pause), then the chest opens where the boss fell and the model goes.
  engine::Routine IEDie();

  // The hit reaction of a boss that can fall: nothing while out of play; the base hit
  // handling; then at 0 health or less Die(false) with the "Die" clip, else the "Hit" clip.
  void ReactToHit(DamageInfo info, const HitReaction& reaction);
  // Plays a clip of an action: a cross-fade over `fade` (normalized) on the action layer.
  void PlayAction(std::string_view name, float fade, bool isInteracting = true);

  void SwitchState(State& state) { stateMachine.SwitchState(state); }
  void AddAction(AIAction& action) { queueAction.AddAction(action); }
  void FinishAction() { queueAction.FinishAction(); }

  // Sight: colliders on layerTarget in the sight box, minus the boss's own hit collider and
  // any fighter of the boss's own kind (or without a Combat). Written into `out` (cleared
  // first); returns the part filled. The target is the first entry.
  std::span<engine::Collider* const> GetTargetsInView(std::span<engine::Collider*> out) const;
  // The target: the first collider in sight, or null.
  virtual engine::Collider* FirstTarget();
  // The squared distance from the boss to the target's object.
  float SquaredDistanceTo(const engine::Collider& target) const;
  // Faces the target's side (equal x keeps the facing), then turns the model towards the
  // facing's yaw by the fraction snapValue.
  void HandleLockTarget(const engine::Transform& target, float snapValue);
  // The model half way towards the facing's yaw.
  void HandleRotate();
  // The model towards the facing's yaw by the fraction: 1 turns it at once.
  void TurnModel(float fraction);
  // x raised to xMin when below it, then lowered to xMax when above it.
  float ClampToLimits(float x) const;
  // Where a leap or a dash lands: `gap` short of the target's x on the side the boss faces
  // (target x - gap x facing), within the limits. A boss that has just turned to its target
  // thus lands on its own side of it.
  float LandingBeside(const engine::Transform& target, float gap) const;
  // +1 right, -1 left.
  int Facing() const;
  // The horizontal velocity, world units a second (the vertical kept).
  void SetVelocityX(float x);
  void Flip();

 protected:
  void update() override;
  void fixedUpdate() override;

 private:
  void ShowYaw();
  void Unsubscribe();

  engine::EventToken pauseToken_ = 0;
  engine::EventToken resumeToken_ = 0;
};

}  // namespace Battle
