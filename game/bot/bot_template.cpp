#include "game/bot/bot_template.hpp"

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
#include "game/common/template_data.hpp"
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
              const TemplateData& data) {
  const glm::vec2 size = data.Vec2("size", {1.4f, 0.16f});
  const int layer = data.Int("layer", 12);
  engine::GameObject& o = scene.create("HealthBar", &root.transform());
  o.transform().localPosition = at(data.Vec2("offset", {0.0f, 2.3f}));
  const float border = data.Float("border", 0.04f);
  shape(scene, o.transform(), "Back", {0.0f, 0.0f}, size + glm::vec2(border * 2.0f),
        data.Colour("backColor", engine::Color{0.08f, 0.08f, 0.1f, 0.85f}), layer, 0);
  auto& bar = o.add<SpriteBar>();
  bar.shrinkBar =
      &strip(scene, o.transform(), "Shrink", size,
             data.Colour("shrinkColor", engine::Color{1.0f, 0.9f, 0.6f, 1.0f}), layer, 1);
  bar.fillbar = &strip(scene, o.transform(), "Fill", size,
                       data.Colour("fillColor", engine::Color{0.85f, 0.2f, 0.2f, 1.0f}), layer, 2);
  bar.shrinkTime = data.Float("shrinkTime", bar.shrinkTime);
  const float pip = data.Float("pipSize", 0.18f);
  const float gap = data.Float("pipGap", 0.26f);
  const engine::Color pipColor = data.Colour("pipColor", engine::Color{0.95f, 0.8f, 0.25f, 1.0f});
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
  const TemplateData data = TemplateData::Load(contentPath);
  engine::GameObject& root = bot.gameObject();
  BuildCore(scene, bot, ReadCoreSettings(data));

  const TemplateData numbers = data.Child("controller");
  bot.speed = numbers.Float("speed", bot.speed);
  bot.sensorRange = numbers.Float("sensorRange", bot.sensorRange);
  bot.refreshTime = numbers.Float("refreshTime", bot.refreshTime);
  bot.offsetView = numbers.Vec2("offsetView", bot.offsetView);
  bot.viewBounds = numbers.Vec2("viewBounds", bot.viewBounds);
  const auto bit = [](const char* layer) { return engine::Layers::bit(GameLayers::Index(layer)); };
  bot.layerTarget =
      numbers.LayerMask("layerTarget", bit(GameLayers::kPlayer) | bit(GameLayers::kEnemy));
  bot.groundLayer = numbers.LayerMask("groundLayer", bit(GameLayers::kGround));

  auto& character = BuildModel<Character>(scene, bot, ReadModelSettings(data.Child("model")));
  bot.skin = &character.gameObject().add<SpineSkinCharacter>();
  const TemplateData hit = data.Child("hitEffect");
  bot.hitFX = &BuildEffect(scene, root.transform(), "HitEffect", hit.Vec2("offset", {0.0f, 1.0f}),
                           hit.Particles("particles"));
  bot.shieldFX = &BuildShield(scene, root, data.Child("shield"));
  buildBar(scene, root, bot, data.Child("bar"));
}

void BotTemplate::Register() {
  engine::PoolRegistry::current().pool(kPool).addTemplate(
      kTemplateName, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject* {
        return &Build(scene, parent).gameObject();
      });
}

}  // namespace Battle
