#include "game/bot/bot_template.hpp"

#include "engine/assets/content_record.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/bot/ai_character.hpp"
#include "game/character/character.hpp"
#include "game/character/fighter_content.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/character/respawn_shield.hpp"
#include "game/common/game_layers.hpp"
#include "game/common/sprite_bar.hpp"
#include "game/player/spine_skin_character.hpp"

namespace Battle {
namespace {

glm::vec3 at(glm::vec2 offset) {
  return {offset.x, offset.y, 0.0f};
}

engine::ShapeRenderer& shape(engine::Scene& scene, engine::Transform& parent, const char* name,
                             glm::vec2 offset, glm::vec2 size, engine::Color color, int layer,
                             int order) {
  engine::GameObject& o = scene.create(name, &parent);
  o.transform().localPosition = at(offset);
  auto& drawn = o.add<engine::ShapeRenderer>();
  drawn.size = size;
  drawn.color = color;
  drawn.layer = layer;
  drawn.order = order;
  return drawn;
}

// A strip that empties towards its left end: the drawn rectangle hangs right of a pivot at
// that end, and the pivot is what the bar scales.
engine::Transform& strip(engine::Scene& scene, engine::Transform& bar, const char* name,
                         glm::vec2 size, engine::Color color, int layer, int order) {
  engine::GameObject& pivot = scene.create(name, &bar);
  pivot.transform().localPosition = glm::vec3(-size.x * 0.5f, 0.0f, 0.0f);
  shape(scene, pivot.transform(), "Sprite", {size.x * 0.5f, 0.0f}, size, color, layer, order);
  return pivot.transform();
}

void buildBar(engine::Scene& scene, engine::GameObject& root, AICharacter& bot,
              const engine::ContentRecord& data) {
  const glm::vec2 size = data.vec2("size", {1.4f, 0.16f});
  const int layer = data.integer("layer", 12);
  engine::GameObject& o = scene.create("HealthBar", &root.transform());
  o.transform().localPosition = at(data.vec2("offset", {0.0f, 2.3f}));
  const float border = data.number("border", 0.04f);
  shape(scene, o.transform(), "Back", {0.0f, 0.0f}, size + glm::vec2(border * 2.0f),
        data.colour("backColor", engine::Color{0.08f, 0.08f, 0.1f, 0.85f}), layer, 0);
  auto& bar = o.add<SpriteBar>();
  bar.shrinkBar =
      &strip(scene, o.transform(), "Shrink", size,
             data.colour("shrinkColor", engine::Color{1.0f, 0.9f, 0.6f, 1.0f}), layer, 1);
  bar.fillbar = &strip(scene, o.transform(), "Fill", size,
                       data.colour("fillColor", engine::Color{0.85f, 0.2f, 0.2f, 1.0f}), layer, 2);
  bar.shrinkTime = data.number("shrinkTime", bar.shrinkTime);
  const float pip = data.number("pipSize", 0.18f);
  const float gap = data.number("pipGap", 0.26f);
  const engine::Color pipColor = data.colour("pipColor", engine::Color{0.95f, 0.8f, 0.25f, 1.0f});
  for (int i = 0; i < AICharacter::kLives; ++i) {
    const float x = (static_cast<float>(i) - (AICharacter::kLives - 1) * 0.5f) * gap;
    auto& drawn = shape(scene, o.transform(), "Life", {x, size.y * 0.5f + pip}, {pip, pip},
                        pipColor, layer, 3);
    drawn.kind = engine::ShapeKind::Circle;
    bar.lifeObjs.push_back(&drawn.gameObject());
  }
  bot.healthBar = &bar;
}

}  // namespace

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
  const auto bit = [](const char* layer) { return engine::Layers::bit(GameLayers::Index(layer)); };
  bot.layerTarget =
      numbers.layerMask("layerTarget", bit(GameLayers::kPlayer) | bit(GameLayers::kEnemy));
  bot.groundLayer = numbers.layerMask("groundLayer", bit(GameLayers::kGround));

  auto& character = BuildModel<Character>(scene, bot, ReadModelSettings(data.child("model")));
  bot.skin = &character.gameObject().add<SpineSkinCharacter>();
  const engine::ContentRecord hit = data.child("hitEffect");
  bot.hitFX = &BuildEffect(scene, root.transform(), "HitEffect", hit.vec2("offset", {0.0f, 1.0f}),
                           hit.particles("particles"));
  bot.shieldFX = &BuildShield(scene, root, data.child("shield"));
  buildBar(scene, root, bot, data.child("bar"));
}

void BotTemplate::Register() {
  engine::PoolRegistry::current().pool(kPool).addTemplate(
      kTemplateName, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject* {
        return &Build(scene, parent).gameObject();
      });
}

}  // namespace Battle
