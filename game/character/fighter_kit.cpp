/*
 * Assembles a fighter's objects from plain settings. BuildCore hangs the core tree under the
 * controller's object, BuildModelObject adds the model child, BindHumanoid fills in a handle that
 * already sits on that model, and BuildEffect attaches a particle child. Parts find each other
 * through the pointers and parent links set here, so BindHumanoid must come after the figure has
 * its skeleton. The code only creates and configures; starting the parts is left to the caller.
 */
#include "game/character/fighter_kit.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"

namespace Battle {
namespace {

glm::vec3 at(glm::vec2 offset) {
  return {offset.x, offset.y, 0.0f};
}

// Turns an authored layer name into its index. A negative index means the name is unknown; that is
// logged and the default layer is used, so a typo in content still yields a complete fighter, only
// on the wrong layer.
int layerIndex(const engine::GameObject& fighter, const std::string& name) {
  const int index = GameLayers::Index(name.c_str());
  if (index >= 0) return index;
  engine::logError("fighter '" + fighter.name() + "': layer \"" + name +
                   "\" is not one of the game's");
  return engine::Layers::kDefault;
}

}  // namespace

Core& BuildCore(engine::Scene& scene, Controller& controller, const CoreSettings& settings) {
  engine::GameObject& root = controller.gameObject();
  root.layer = layerIndex(root, settings.body.layer);
  root.add<engine::Body>(engine::BodySettings{.type = engine::BodyType::Dynamic,
                                              .gravityScale = settings.body.gravityScale,
                                              .fixedRotation = true,
                                              .mass = settings.body.mass});
  root.add<engine::CapsuleCollider>(engine::CapsuleShape{.size = settings.body.capsuleSize,
                                                         .offset = settings.body.capsuleOffset,
                                                         .friction = settings.body.friction});

  engine::GameObject& coreObject = scene.create("Core", &root.transform());
  Core& core = coreObject.add<Core>();
  // The controller gets its link to the core here; BeginPhysicsStep treats a fighter without it as
  // having nothing to move.
  controller.core = &core;

  scene.create("Movement", &coreObject.transform()).add<Movement>();

  const SensesSettings& s = settings.senses;
  auto& senses = scene.create("CollisionSenses", &coreObject.transform()).add<CollisionSenses>();
  senses.footOffset = s.footOffset;
  senses.groundRayDistance = s.groundRayDistance;
  // This is a mask, unlike the layer indices above, hence Bit. Only an absent value selects the
  // ground layer: a mask given as 0 is kept as it stands.
  senses.groundLayer = s.groundLayer ? *s.groundLayer : GameLayers::Bit(GameLayers::kGround);
  senses.groundAheadRayOffset = s.groundAheadRayOffset;
  senses.wallRayOffset = s.wallRayOffset;

  const HitColliderSettings& hit = settings.hitCollider;
  engine::GameObject& combatObject = scene.create("Combat", &coreObject.transform());
  // The name is looked up on behalf of the root, so an error names the fighter and not "Combat".
  combatObject.layer = layerIndex(root, hit.layer);
  combatObject.add<engine::BoxCollider>(
      engine::BoxShape{.size = hit.size, .offset = hit.offset, .isTrigger = true});
  combatObject.add<Combat>();
  return core;
}

engine::GameObject& BuildModelObject(engine::Scene& scene, Controller& controller,
                                     const ModelSettings& settings) {
  engine::GameObject& model = scene.create("Model", &controller.transform());
  model.setLocalPosition(at(settings.offset));
  if (!settings.skeleton.empty()) {
    auto& figure = model.add<engine::SkeletonFigure>();
    figure.loadSkeleton(settings.skeleton);
    // The draw layer belongs to the figure, so it has no effect when no skeleton is given.
    if (settings.layer) figure.layer = *settings.layer;
  }
  model.add<engine::Animator>().loadController(settings.controller);
  return model;
}

void BindHumanoid(Character& character, const ModelSettings& settings) {
  // The handle sits on the model object, so its own transform is the model's origin.
  engine::Transform& origin = character.transform();
  // Null for a model built without a skeleton; both hands then fall back to the origin below.
  auto* figure = character.gameObject().get<engine::SkeletonFigure>();
  character.leftHand = figure ? figure->boneAnchor(settings.leftHand) : nullptr;
  character.rightHand = figure ? figure->boneAnchor(settings.rightHand) : nullptr;
  // A figure without that bone still holds its weapon, at the model's origin.
  if (!character.leftHand) character.leftHand = &origin;
  if (!character.rightHand) character.rightHand = &origin;
  character.defaultWeapon = settings.defaultWeapon;
}

engine::ParticleEmitter& BuildEffect(engine::Scene& scene, engine::Transform& parent,
                                     const char* name, glm::vec2 offset,
                                     const engine::ParticleSettings& particles) {
  engine::GameObject& o = scene.create(name, &parent);
  o.setLocalPosition(at(offset));
  auto& emitter = o.add<engine::ParticleEmitter>();
  // The settings are assigned, but the emitter is not played here; that is up to whoever triggers
  // the effect.
  emitter.settings = particles;
  return emitter;
}

}  // namespace Battle
