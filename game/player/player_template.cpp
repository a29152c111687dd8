#include "game/player/player_template.hpp"

#include "engine/assets/content_record.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/character/character.hpp"
#include "game/character/fighter_content.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/character/respawn_shield.hpp"
#include "game/common/game_layers.hpp"
#include "game/player/input_handle.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/spine_skin_character.hpp"

namespace Battle {
namespace {

// The player's hit collider is what its enemies look for.
const CoreSettings kPlayerCore{.hitCollider = {.layer = GameLayers::kPlayer}};

engine::ParticleEmitter& effect(engine::Scene& scene, engine::Transform& parent, const char* name,
                                const engine::ContentRecord& data) {
  return BuildEffect(scene, parent, name, data.vec2("offset", {0.0f, 0.0f}),
                     engine::readParticles(data, "particles"));
}

}  // namespace

PlayerManager& PlayerTemplate::Build(engine::Scene& scene, engine::Transform* parent,
                                     std::string_view contentPath) {
  // Comes before any content is read, since the core settings and the ground mask below refer to
  // these layers.
  GameLayers::Register();
  const engine::ContentRecord data = engine::ContentRecord::load(contentPath);
  // Built inactive and woken at the end, so every part wakes with its numbers in place.
  engine::GameObject& root = scene.create(data.text("name", "Player"), parent, false);

  auto& manager = root.add<PlayerManager>();
  auto& controller = root.add<PlayerController>();
  // The manager forwards its ticks only through these two pointers, so they are set while the root
  // is still inactive.
  manager.playerController = &controller;
  manager.input = &root.add<InputHandle>();
  // The core is built onto the controller, which therefore has to exist already; kPlayerCore
  // brings in the layer of the hit collider.
  BuildCore(scene, controller, ReadCoreSettings(data, kPlayerCore));

  controller.characterType = CharacterType::Character;
  const engine::ContentRecord numbers = data.child("controller");
  // Each number passes the controller's present value as its fallback, so a record without "speed"
  // keeps the 5.0 of the member initialiser.
  controller.speed = numbers.number("speed", controller.speed);
  controller.jumpForce = numbers.number("jumpForce", controller.jumpForce);
  controller.maxFallVelocity = numbers.number("maxFallVelocity", controller.maxFallVelocity);
  controller.dashForce = numbers.number("dashForce", controller.dashForce);
  controller.dashTime = numbers.number("dashTime", controller.dashTime);
  controller.dashRecoveryTime = numbers.number("dashRecoveryTime", controller.dashRecoveryTime);
  controller.footOffset = numbers.number("footOffset", controller.footOffset);
  controller.groundRayDistance = numbers.number("groundRayDistance", controller.groundRayDistance);
  controller.groundLayer = numbers.layerMask("groundLayer", GameLayers::Bit(GameLayers::kGround));

  auto& character =
      BuildModel<Character>(scene, controller, ReadModelSettings(data.child("model")));
  // Goes on the model's object, not on the root, because SpineSkinCharacter looks for the skeletal
  // figure on its own object.
  controller.skinCharacter = &character.gameObject().add<SpineSkinCharacter>();
  controller.hitEffect = &effect(scene, root.transform(), "HitEffect", data.child("hitEffect"));
  controller.dashFX = &effect(scene, root.transform(), "DashFX", data.child("dashFX"));
  controller.shieldFX = &BuildShield(scene, root, data.child("shield"));

  root.setActive(true);
  return manager;
}

engine::GameObject* PlayerTemplate::BuildRespawnEffect(engine::Scene& scene,
                                                       engine::Transform* parent) {
  const engine::ContentRecord data = engine::ContentRecord::load(kContent).child("respawnFX");
  engine::GameObject& o = scene.create(kRespawnEffect, parent);
  o.add<engine::ParticleEmitter>().settings = engine::readParticles(data, "particles");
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
