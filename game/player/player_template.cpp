#include "game/player/player_template.hpp"

#include "engine/assets/pool_registry.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/character/character.hpp"
#include "game/character/fighter_content.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/character/respawn_shield.hpp"
#include "game/common/game_layers.hpp"
#include "game/common/template_data.hpp"
#include "game/player/input_handle.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/spine_skin_character.hpp"

namespace Battle {
namespace {

// The player's hit collider is what its enemies look for.
const CoreSettings kPlayerCore{.hitCollider = {.layer = GameLayers::kPlayer}};

engine::ParticleEmitter& effect(engine::Scene& scene, engine::Transform& parent, const char* name,
                                const TemplateData& data) {
  return BuildEffect(scene, parent, name, data.Vec2("offset", {0.0f, 0.0f}),
                     data.Particles("particles"));
}

}  // namespace

PlayerManager& PlayerTemplate::Build(engine::Scene& scene, engine::Transform* parent,
                                     std::string_view contentPath) {
  GameLayers::Register();
  const TemplateData data = TemplateData::Load(contentPath);
  // Built inactive and woken at the end, so every part wakes with its numbers in place.
  engine::GameObject& root = scene.create(data.Text("name", "Player"), parent, false);

  auto& manager = root.add<PlayerManager>();
  auto& controller = root.add<PlayerController>();
  manager.playerController = &controller;
  manager.input = &root.add<InputHandle>();
  BuildCore(scene, controller, ReadCoreSettings(data, kPlayerCore));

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

  auto& character =
      BuildModel<Character>(scene, controller, ReadModelSettings(data.Child("model")));
  controller.skinCharacter = &character.gameObject().add<SpineSkinCharacter>();
  controller.hitEffect = &effect(scene, root.transform(), "HitEffect", data.Child("hitEffect"));
  controller.dashFX = &effect(scene, root.transform(), "DashFX", data.Child("dashFX"));
  controller.shieldFX = &BuildShield(scene, root, data.Child("shield"));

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
