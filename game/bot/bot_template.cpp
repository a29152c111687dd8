#include "game/bot/bot_template.hpp"

#include "engine/assets/content_record.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/bot/ai_character.hpp"
#include "game/character/character.hpp"
#include "game/character/fighter_content.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/character/respawn_shield.hpp"
#include "game/common/game_layers.hpp"
#include "game/common/sprite_bar.hpp"
#include "game/common/world_bar.hpp"
#include "game/player/spine_skin_character.hpp"

namespace Battle {
AICharacter& BotTemplate::Build(engine::Scene& scene, engine::Transform* parent,
                                std::string_view contentPath) {
  // Built inactive and woken at the end, so every part wakes with its numbers in place.
  engine::GameObject& root = scene.create(kTemplateName, parent, false);
  auto& bot = root.add<AICharacter>();
  Assemble(scene, bot, contentPath);
  root.setActive(true);
  return bot;
}

void BotTemplate::Assemble(engine::Scene& scene, AICharacter& bot, std::string_view contentPath) {
  GameLayers::Register();
  const engine::ContentRecord data = engine::ContentRecord::load(contentPath);
  engine::GameObject& root = bot.gameObject();
  BuildCore(scene, bot, ReadCoreSettings(data));

  const engine::ContentRecord numbers = data.child("controller");
  bot.speed = numbers.number("speed", bot.speed);
  bot.sensorRange = numbers.number("sensorRange", bot.sensorRange);
  bot.refreshTime = numbers.number("refreshTime", bot.refreshTime);
  bot.offsetView = numbers.vec2("offsetView", bot.offsetView);
  bot.viewBounds = numbers.vec2("viewBounds", bot.viewBounds);
  bot.layerTarget = numbers.layerMask("layerTarget", GameLayers::Bit(GameLayers::kPlayer) |
                                                         GameLayers::Bit(GameLayers::kEnemy) |
                                                         GameLayers::Bit(GameLayers::kMob));
  bot.groundLayer = numbers.layerMask("groundLayer", GameLayers::Bit(GameLayers::kGround));

  auto& character = BuildModel<Character>(scene, bot, ReadModelSettings(data.child("model")));
  bot.skin = &character.gameObject().add<SpineSkinCharacter>();
  const engine::ContentRecord hit = data.child("hitEffect");
  bot.hitFX = &BuildEffect(scene, root.transform(), "HitEffect", hit.vec2("offset", {0.0f, 1.0f}),
                           engine::readParticles(hit, "particles"));
  bot.shieldFX = &BuildShield(scene, root, data.child("shield"));
  bot.healthBar = &BuildWorldBar(scene, root, data.child("bar"),
                                 {.follower = true, .lives = AICharacter::kLives});
}

void BotTemplate::Register() {
  engine::PoolRegistry::current().pool(kPool).addTemplate(
      kTemplateName, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject* {
        // The lambda captures nothing, so it can outlive this call without a dangling reference.
        // It builds from the default content path.
        return &Build(scene, parent).gameObject();
      });
}

}  // namespace Battle
