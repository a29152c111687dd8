#include "game/boss/ground_spikes_template.hpp"

#include <string>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_record.hpp"
#include "game/boss/ground_spikes.hpp"
#include "game/boss/spike_collider.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/piece_builders.hpp"
#include "game/weapon/template_content.hpp"

namespace Battle {
namespace {

constexpr int kDefaultCount = 5;
constexpr float kDefaultFirst = 1.5f;
constexpr float kDefaultSpacing = 1.0f;

}  // namespace

GroundSpikes& BuildGroundSpikes(engine::Scene& scene, engine::Transform& parent,
                                const engine::ContentRecord& data) {
  engine::GameObject& root = scene.create("GroundSpikes", &parent);
  auto& row = root.add<GroundSpikes>();
  if (data.has("effect")) {
    row.effect = &BuildEffect(scene, root.transform(), "SpikeDust", {0.0f, 0.0f},
                              engine::readParticles(data, "effect"));
  }
  const int count = data.integer("count", kDefaultCount);
  const float first = data.number("first", kDefaultFirst);
  const float spacing = data.number("spacing", kDefaultSpacing);
  const engine::LayerMask targets =
      data.layerMask("layerContact", GameLayers::Bit(GameLayers::kPlayer));
  const engine::ContentRecord hitbox = data.child("hitbox");
  row.spikeCollider.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  row.listContact.reserve(SpikeCollider::kContactSlots);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& o = scene.create("Spike" + std::to_string(i), &root.transform());
    o.transform().localPosition = {first + static_cast<float>(i) * spacing, 0.0f, 0.0f};
    level_pieces::AddHazardTrigger(o, hitbox);
    template_content::AddShapes(o, data, "shapes");
    auto& spike = o.add<SpikeCollider>();
    spike.layerContact = targets;
    spike.activeSound = template_content::Sound(data, "activeSound");
    row.spikeCollider.push_back(&spike);
    o.setActive(false);
  }
  return row;
}

}  // namespace Battle
