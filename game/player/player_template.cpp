#include "game/player/player_template.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/character/character.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/common/game_layers.hpp"
#include "game/common/template_data.hpp"
#include "game/player/input_handle.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/spine_skin_character.hpp"

namespace Battle {
namespace {

glm::vec3 at(glm::vec2 offset) {
  return {offset.x, offset.y, 0.0f};
}

engine::ParticleEmitter& effect(engine::Scene& scene, engine::Transform& parent, const char* name,
                                const TemplateData& data) {
  engine::GameObject& o = scene.create(name, &parent);
  o.transform().localPosition = at(data.Vec2("offset", {0.0f, 0.0f}));
  auto& emitter = o.add<engine::ParticleEmitter>();
  emitter.settings = data.Particles("particles");
  return emitter;
}

void buildCore(engine::Scene& scene, engine::GameObject& root, PlayerController& controller,
               const TemplateData& data) {
  engine::GameObject& coreObject = scene.create("Core", &root.transform());
  controller.core = &coreObject.add<Core>();

  scene.create("Movement", &coreObject.transform()).add<Movement>();

  const TemplateData senses = data.Child("senses");
  auto& sensing = scene.create("CollisionSenses", &coreObject.transform()).add<CollisionSenses>();
  sensing.footOffset = senses.Float("footOffset", sensing.footOffset);
  sensing.groundRayDistance = senses.Float("groundRayDistance", sensing.groundRayDistance);
  sensing.groundLayer =
      senses.LayerMask("groundLayer", engine::Layers::bit(GameLayers::Index(GameLayers::kGround)));
  sensing.groundAheadRayOffset = senses.Vec2("groundAheadRayOffset", {0.5f, 0.1f});
  sensing.wallRayOffset = senses.Vec2("wallRayOffset", {0.0f, 0.9f});

  const TemplateData hit = data.Child("hitCollider");
  engine::GameObject& combatObject = scene.create("Combat", &coreObject.transform());
  combatObject.layer = hit.Layer("layer", GameLayers::kPlayer);
  combatObject.add<engine::BoxCollider>(engine::BoxShape{.size = hit.Vec2("size", {0.8f, 1.8f}),
                                                         .offset = hit.Vec2("offset", {0.0f, 0.8f}),
                                                         .isTrigger = true});
  combatObject.add<Combat>();
}

void buildModel(engine::Scene& scene, engine::GameObject& root, PlayerController& controller,
                const TemplateData& data) {
  const TemplateData model = data.Child("model");
  engine::GameObject& modelObject = scene.create("Model", &root.transform());
  modelObject.transform().localPosition = at(model.Vec2("offset", {0.0f, 0.0f}));
  auto& figure = modelObject.add<engine::SkeletonFigure>();
  figure.loadSkeleton(model.Text("skeleton", "skeletons/humanoid.json"));
  figure.layer = model.Int("layer", figure.layer);
  auto& animator = modelObject.add<engine::Animator>();
  animator.loadController(model.Text("controller", "anim/humanoid.controller.json"));
  auto& character = modelObject.add<Character>();
  character.defaultWeapon = model.Text("defaultWeapon", "");
  character.leftHand = figure.boneAnchor(model.Text("leftHand", "hand_l"));
  character.rightHand = figure.boneAnchor(model.Text("rightHand", "hand_r"));
  // A figure without that bone still holds its weapon, at the model's origin.
  if (!character.leftHand) character.leftHand = &modelObject.transform();
  if (!character.rightHand) character.rightHand = &modelObject.transform();
  controller.animatorHandle = &character;
  controller.skinCharacter = &modelObject.add<SpineSkinCharacter>();
}

void buildShield(engine::Scene& scene, engine::GameObject& root, PlayerController& controller,
                 const TemplateData& shield) {
  engine::GameObject& o = scene.create("Shield", &root.transform());
  o.transform().localPosition = at(shield.Vec2("offset", {0.0f, 0.8f}));
  auto& ring = o.add<engine::ShapeRenderer>();
  ring.kind = engine::ShapeKind::Circle;
  const float diameter = shield.Float("diameter", 2.4f);
  ring.size = {diameter, diameter};
  ring.outline = shield.Float("outline", 0.08f);
  ring.color = shield.Colour("color", engine::Color::white());
  ring.layer = shield.Int("layer", 11);
  o.setActive(false);
  controller.shieldFX = &o;
}

}  // namespace

PlayerManager& PlayerTemplate::Build(engine::Scene& scene, engine::Transform* parent,
                                     std::string_view contentPath) {
  GameLayers::Register();
  const TemplateData data = TemplateData::Load(contentPath);
  // Built inactive and woken at the end, so every part wakes with its numbers in place.
  engine::GameObject& root = scene.create(data.Text("name", "Player"), parent, false);
  const TemplateData body = data.Child("body");
  root.layer = body.Layer("layer", GameLayers::kFighter);

  auto& manager = root.add<PlayerManager>();
  auto& controller = root.add<PlayerController>();
  manager.playerController = &controller;
  manager.input = &root.add<InputHandle>();
  root.add<engine::Body>(engine::BodySettings{.type = engine::BodyType::Dynamic,
                                              .gravityScale = body.Float("gravityScale", 1.0f),
                                              .fixedRotation = true,
                                              .mass = body.Float("mass", 1.0f)});
  const TemplateData capsule = body.Child("capsule");
  root.add<engine::CapsuleCollider>(
      engine::CapsuleShape{.size = capsule.Vec2("size", {0.6f, 1.8f}),
                           .offset = capsule.Vec2("offset", {0.0f, 0.8f}),
                           .friction = capsule.Float("friction", 0.0f)});

  controller.characterType = CharacterType::Character;
  const TemplateData numbers = data.Child("controller");
  controller.speed = numbers.Float("speed", controller.speed);
  controller.jumpForce = numbers.Float("jumpForce", controller.jumpForce);
  controller.maxFallVelocity = numbers.Float("maxFallVelocity", controller.maxFallVelocity);
  controller.dashForce = numbers.Float("dashForce", controller.dashForce);
  controller.dashTime = numbers.Float("dashTime", controller.dashTime);
  controller.dashRecoveryTime = numbers.Float("dashRecoveryTime", controller.dashRecoveryTime);
  controller.footOffset = numbers.Float("footOffset", controller.footOffset);
  controller.groundRayDistance = numbers.Float("groundRayDistance", controller.groundRayDistance);
  controller.groundLayer =
      numbers.LayerMask("groundLayer", engine::Layers::bit(GameLayers::Index(GameLayers::kGround)));

  buildCore(scene, root, controller, data);
  buildModel(scene, root, controller, data);
  controller.hitEffect = &effect(scene, root.transform(), "HitEffect", data.Child("hitEffect"));
  controller.dashFX = &effect(scene, root.transform(), "DashFX", data.Child("dashFX"));
  buildShield(scene, root, controller, data.Child("shield"));

  root.setActive(true);
  return manager;
}

engine::GameObject* PlayerTemplate::BuildRespawnEffect(engine::Scene& scene,
                                                       engine::Transform* parent) {
  const TemplateData data = TemplateData::Load(kContent).Child("respawnFX");
  engine::GameObject& o = scene.create(kRespawnEffect, parent);
  o.add<engine::ParticleEmitter>().settings = data.Particles("particles");
  return &o;
}

void PlayerTemplate::Register() {
  engine::Resources::registerTemplate(
      kResourcePath, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject* {
        return &Build(scene, parent).gameObject();
      });
  engine::PoolRegistry::current().pool("FX").addTemplate(kRespawnEffect, &BuildRespawnEffect);
}

}  // namespace Battle
