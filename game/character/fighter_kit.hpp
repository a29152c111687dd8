#pragma once

#include <type_traits>

#include "engine/core/game_object.hpp"
#include "game/character/character.hpp"
#include "game/character/controller.hpp"
#include "game/character/fighter_settings.hpp"

namespace engine {
class ParticleEmitter;
class Scene;
struct ParticleSettings;
}  // namespace engine

namespace Battle {

class Core;

// The fighter kit: every fighter (player, bot, mob, boss) and every test or benchmark rig is
// assembled with these builders, so all of them share one core tree and one model layout.
//
// A new fighter kind is its controller, its numbers, its states and its clips:
//
//   engine::GameObject& root = scene.create("Bot", parent, false);  // inactive while built
//   auto& bot = root.add<AICharacter>();
//   BuildCore(scene, bot, ReadCoreSettings(data));                 // body, core, hit collider
//   BuildModel<Character>(scene, bot, ReadModelSettings(data.Child("model")));
//   root.setActive(true);  // every part wakes with its numbers in place
//
// and its own initialisation calls AnimatorHandle::Initialize and Core::Initialize once, then
// Active(). Its physics step starts with BeginPhysicsStep (physics_step.hpp); bots and bosses
// keep an ActionQueue and a StateMachine (action_queue.hpp, state_machine.hpp).
//
// Builders only add objects and components; they initialise nothing. Main thread.

// On the controller's object: the dynamic rigid body (rotation frozen) and the solid capsule;
// below it the core tree: "Core" (Core) with the children "Movement", "CollisionSenses" and
// "Combat" (Combat and the hit collider, a trigger). Sets the root's layer and
// `controller.core`.
Core& BuildCore(engine::Scene& scene, Controller& controller, const CoreSettings& settings = {});

// The "Model" child of the controller's object: the skeletal figure (when a skeleton is
// given) and the animation state machine. Used by BuildModel; bosses that need another
// handle layout may add theirs to it themselves.
engine::GameObject& BuildModelObject(engine::Scene& scene, Controller& controller,
                                     const ModelSettings& settings);

// Hangs a humanoid model's hands on the figure's bones (the model's origin where the figure
// lacks them) and gives it its default weapon.
void BindHumanoid(Character& character, const ModelSettings& settings);

// The model object with its animator handle of type `Handle`; sets
// `controller.animatorHandle`. Humanoid handles (Character and below) also get their hands
// and default weapon.
template <class Handle = Character>
Handle& BuildModel(engine::Scene& scene, Controller& controller,
                   const ModelSettings& settings = {}) {
  static_assert(std::is_base_of_v<AnimatorHandle, Handle>);
  Handle& handle = BuildModelObject(scene, controller, settings).template add<Handle>();
  if constexpr (std::is_base_of_v<Character, Handle>) BindHumanoid(handle, settings);
  controller.animatorHandle = &handle;
  return handle;
}

// A particle effect on a child `name` of `parent` at `offset` (hit, dash, respawn effects).
engine::ParticleEmitter& BuildEffect(engine::Scene& scene, engine::Transform& parent,
                                     const char* name, glm::vec2 offset,
                                     const engine::ParticleSettings& particles);

}  // namespace Battle
