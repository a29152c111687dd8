#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/easing.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/clip_player.hpp"
#include "game/level/electric.hpp"
#include "game/level/item_electric_door.hpp"
#include "game/level/item_saw_trap.hpp"
#include "game/level/item_spike_trap.hpp"
#include "game/level/lava.hpp"
#include "game/level/piece_builders.hpp"
#include "game/level/spike.hpp"
#include "game/weapon/template_content.hpp"

namespace Battle::level_pieces {
namespace {

namespace content = template_content;

// Makes the object under the parent's transform, so `at` is an offset in the parent's space; z is
// set to 0.
engine::GameObject& child(engine::GameObject& parent, const char* name, glm::vec2 at = {}) {
  engine::GameObject& o = parent.scene().create(name, &parent.transform());
  o.transform().localPosition = {at.x, at.y, 0.0f};
  return o;
}

// Keys missing from the record fall back to a hit that does nothing: no damage, no direction, no
// stun.
DamageInfo ReadHit(const engine::ContentRecord& hit) {
  DamageInfo info;
  info.damage = hit.integer("damage", 0);
  info.hitDirection = hit.vec2("hitDirection", {0.0f, 0.0f});
  info.stunForce = hit.number("stunForce", 0.0f);
  info.stunTime = hit.number("stunTime", 0.0f);
  info.impactSound = content::Sound(hit, "impactSound");
  return info;
}

// The hitbox of a saw or of any authored hurting object: an Electric with the whole hit, or a
// Spike with only its damage.
void AddHurtingHitbox(engine::GameObject& object, const engine::ContentRecord& data) {
  AddHazardTrigger(object, data.child("hitbox"));
  const engine::ContentRecord hit = data.child("hit");
  // A record that names no class gets an Electric. The fallback damage differs between the two: 30
  // for a Spike, 0 through ReadHit for an Electric.
  if (hit.text("class", "Electric") == "Spike") {
    object.add<Spike>().damage = hit.integer("damage", 30);
  } else {
    object.add<Electric>().damage = ReadHit(hit);
  }
}

std::vector<ClipPlayer::Clip> ReadClips(const engine::ContentRecord& data) {
  std::vector<ClipPlayer::Clip> clips;
  for (const engine::ContentRecord& c : data.list("clips")) {
    ClipPlayer::Clip clip;
    clip.name = c.text("name", "");
    // Keys keep the order of the record; nothing here sorts them by time.
    for (const engine::ContentRecord& k : c.list("keys")) {
      clip.keys.push_back({k.number("time", 0.0f), k.vec3("position", glm::vec3(0.0f))});
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}

engine::ShapeRenderer& AddRect(engine::GameObject& o, glm::vec2 size, engine::Color color,
                               int layer, int order) {
  auto& shape = o.add<engine::ShapeRenderer>();
  shape.size = size;
  shape.color = color;
  shape.layer = layer;
  shape.order = order;
  return shape;
}

}  // namespace

// Adds a trigger, not a solid shape, so the hazard reports contacts without pushing anybody. The
// layer is set on the object that holds the collider, because the collision pairs switched off in
// RegisterPieceLayers go by layer. Any kind other than "circle" becomes a box.
void AddHazardTrigger(engine::GameObject& object, const engine::ContentRecord& shape) {
  object.layer = GameLayers::Index(GameLayers::kHazard);
  const glm::vec2 offset = shape.vec2("offset", {0.0f, 0.0f});
  if (shape.text("kind", "box") == "circle") {
    object.add<engine::CircleCollider>(engine::CircleShape{
        .radius = shape.number("radius", 0.5f), .offset = offset, .isTrigger = true});
  } else {
    object.add<engine::BoxCollider>(engine::BoxShape{
        .size = shape.vec2("size", {1.0f, 1.0f}), .offset = offset, .isTrigger = true});
  }
}

engine::GameObject* BuildElectricDoor(engine::Scene& scene, engine::Transform* parent,
                                      const engine::ContentRecord& data) {
  engine::GameObject& root = scene.create("ItemElectricDoor", parent, false);
  auto& door = root.add<ItemElectricDoor>();
  // The member's current value is passed as the fallback, so a record without the key keeps the
  // default from the class: 50 damage here and 2.5 for the wait below.
  door.damage = data.integer("damage", door.damage);
  door.timeDuration = data.number("timeDuration", door.timeDuration);
  content::AddShapes(child(root, "Frame"), data, "frame");

  engine::GameObject& panel = child(root, "Door");
  content::AddShapes(panel, data, "door");
  // The hitbox hangs under the panel, which is the clips' target, so it moves along with the door.
  engine::GameObject& hitbox = child(panel, "Hitbox");
  AddHazardTrigger(hitbox, data.child("hitbox"));
  door.electric = &hitbox.add<Electric>();
  // The damage read here does not last: ItemElectricDoor::start overwrites it with the door's own
  // value. The direction, stun and sound of the hit stay.
  door.electric->damage = ReadHit(data.child("hit"));

  auto& clips = root.add<ClipPlayer>();
  clips.target = &panel.transform();
  clips.clips = ReadClips(data);
  door.animation = &clips;
  root.setActive(true);
  return &root;
}

engine::GameObject* BuildSpikeTrap(engine::Scene& scene, engine::Transform* parent,
                                   const engine::ContentRecord& data) {
  engine::GameObject& root = scene.create("ItemSpikeTrap", parent, false);
  auto& trap = root.add<ItemSpikeTrap>();
  trap.dam = data.integer("dam", trap.dam);
  trap.timeDelayUP = data.number("timeDelayUP", trap.timeDelayUP);
  trap.timeDelayDown = data.number("timeDelayDown", trap.timeDelayDown);
  trap.timeUp = data.number("timeUp", trap.timeUp);
  trap.timeDown = data.number("timeDown", trap.timeDown);
  if (auto ease = engine::easeFromName(data.text("ease", "InQuart"))) trap.ease = *ease;

  trap.StartAnchor = &child(root, "StartAnchor", {0.0f, data.number("startY", 0.0f)}).transform();
  trap.EndAnchor = &child(root, "EndAnchor", {0.0f, data.number("endY", -0.8f)}).transform();
  engine::GameObject& anchor = child(root, "SpikeAnchor", {0.0f, data.number("startY", 0.0f)});
  trap.SpikeAnchor = &anchor.transform();

  const int count = data.integer("count", 5);
  const float spacing = data.number("spacing", 0.5f);
  const engine::ContentRecord spikeData = data.child("spike");
  for (int i = 0; i < count; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
    content::AddShapes(child(anchor, "Spike", {x, 0.0f}), spikeData, "shapes");
  }
  // One hitbox along the whole row: a fighter landing across several spikes is hit once.
  const engine::ContentRecord hitbox = data.child("hitbox");
  const glm::vec2 reach = hitbox.vec2("size", {1.0f, 1.0f});
  engine::GameObject& row = child(anchor, "SpikeRow");
  row.layer = GameLayers::Index(GameLayers::kHazard);
  row.add<engine::BoxCollider>(engine::BoxShape{
      .size = {reach.x + static_cast<float>(std::max(count - 1, 0)) * spacing, reach.y},
      .offset = hitbox.vec2("offset", {0.0f, 0.0f}),
      .isTrigger = true});
  trap.spikes.push_back(&row.add<Spike>());
  content::AddShapes(child(root, "Base"), data, "base");
  root.setActive(true);
  return &root;
}

engine::GameObject* BuildSawTrap(engine::Scene& scene, engine::Transform* parent,
                                 const engine::ContentRecord& data) {
  engine::GameObject& root = scene.create("ItemSawTrap", parent, false);
  auto& saw = root.add<ItemSawTrap>();
  saw.timeRotate = data.number("timeRotate", saw.timeRotate);
  saw.timeMoveDuration = data.number("timeMoveDuration", saw.timeMoveDuration);
  saw.delayTime = data.number("delayTime", saw.delayTime);

  // The path is an offset from the trap's root: the start anchor sits at the origin and the end
  // anchor at this point.
  const glm::vec2 end = data.vec2("path", {6.0f, 0.0f});
  saw.StartAnchor = &child(root, "StartAnchor").transform();
  saw.EndAnchor = &child(root, "EndAnchor", end).transform();
  // The rail the saw runs on, from end to end, with a post at each.
  const engine::ContentRecord rail = data.child("rail");
  const engine::Color railColor = rail.colour("color", engine::Color::hex(0x2B2B30));
  const float thickness = rail.number("thickness", 0.12f);
  engine::GameObject& bar = child(root, "Rail", end * 0.5f);
  // The bar is centred halfway along the path and is longer by one thickness, so it reaches half a
  // thickness past each end. A path of (6, 0) gives a bar 6.12 long centred at (3, 0).
  AddRect(bar, {glm::length(end) + thickness, thickness}, railColor, rail.integer("layer", 1), 0);
  // A path of zero length has no direction to turn to; the bar then stays an unrotated square of
  // one thickness.
  if (end.x != 0.0f || end.y != 0.0f) {
    bar.transform().localRotation = glm::angleAxis(std::atan2(end.y, end.x), glm::vec3(0, 0, 1));
  }
  for (glm::vec2 at : {glm::vec2(0.0f), end}) {
    AddRect(child(root, "RailEnd", at), glm::vec2(rail.number("capSize", 0.3f)), railColor,
            rail.integer("layer", 1), 1);
  }

  engine::GameObject& blade = child(root, "SawAnchor");
  saw.SawAnchor = &blade.transform();
  content::AddShapes(blade, data, "blade");
  // The trigger goes on the blade object itself, which the saw's tweens move, so the hitbox
  // travels with the picture.
  AddHurtingHitbox(blade, data);
  root.setActive(true);
  return &root;
}

engine::GameObject* BuildLava(engine::Scene& scene, engine::Transform* parent,
                              const engine::ContentRecord& data) {
  engine::GameObject& root = scene.create("Lava", parent, false);
  // The placement is the middle of the pool's surface; the pool reaches `size.y` down.
  const glm::vec2 size = data.vec2("size", {4.0f, 0.6f});
  const float reach = data.number("reachAbove", 0.15f);
  const int layer = data.integer("layer", 1);
  AddRect(child(root, "Pool", {0.0f, -size.y * 0.5f}), size,
          data.colour("color", engine::Color::hex(0xC8300A)), layer, 0);
  const float crust = data.number("surfaceHeight", 0.15f);
  AddRect(child(root, "Surface", {0.0f, -crust * 0.5f}), {size.x, crust},
          data.colour("surfaceColor", engine::Color::hex(0xFFB020)), layer, 1);
  // Embers rise along the whole surface: one small emitter per stretch of it.
  const float stretch = data.number("emberSpacing", 1.2f);
  const int emitters = std::max(1, static_cast<int>(std::lround(size.x / std::max(stretch, 0.1f))));
  const engine::ParticleSettings embers = engine::readParticles(data, "embers");
  for (int i = 0; i < emitters; ++i) {
    const float x =
        (static_cast<float>(i) + 0.5f) / static_cast<float>(emitters) * size.x - size.x * 0.5f;
    auto& particles = child(root, "Embers", {x, 0.0f}).add<engine::ParticleEmitter>();
    particles.settings = embers;
    particles.play();
  }

  AddHazardTrigger(
      root, engine::ContentRecord(nlohmann::json{{"kind", "box"},
                                                 {"size", {size.x, size.y + reach}},
                                                 {"offset", {0.0f, (reach - size.y) * 0.5f}}},
                                  data.source() + "/trigger"));
  root.add<Lava>();
  root.setActive(true);
  return &root;
}

engine::GameObject* BuildFireDeath(engine::Scene& scene, engine::Transform* parent,
                                   const engine::ContentRecord& data) {
  engine::GameObject& root = scene.create(Lava::kFireDeath, parent);
  auto& particles = root.add<engine::ParticleEmitter>();
  particles.settings = engine::readParticles(data, "particles");
  // The pool takes the flames back after their time; finishing must not do it twice.
  particles.settings.despawnWhenDone = false;
  return &root;
}

}  // namespace Battle::level_pieces
