#include <string>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/coin_object.hpp"
#include "game/level/ground_chest.hpp"
#include "game/level/ground_item.hpp"
#include "game/level/level_pieces.hpp"
#include "game/level/piece_builders.hpp"
#include "game/weapon/template_content.hpp"
#include "game/weapon/weapon_container_so.hpp"

namespace Battle::level_pieces {
namespace {

namespace content = template_content;

// Parents the new object to `parent`, so it moves with the pickup and its local position is an
// offset from the pickup's origin.
engine::GameObject& child(engine::GameObject& parent, const char* name) {
  return parent.scene().create(name, &parent.transform());
}

// A kind other than "circle" gives a box, so an empty record still yields a collider: 0.6 by 0.6,
// centred on the object.
void AddShape(engine::GameObject& object, const engine::ContentRecord& shape, bool trigger) {
  const glm::vec2 offset = shape.vec2("offset", {0.0f, 0.0f});
  if (shape.text("kind", "box") == "circle") {
    object.add<engine::CircleCollider>(engine::CircleShape{
        .radius = shape.number("radius", 0.3f), .offset = offset, .isTrigger = trigger});
  } else {
    object.add<engine::BoxCollider>(engine::BoxShape{
        .size = shape.vec2("size", {0.6f, 0.6f}), .offset = offset, .isTrigger = trigger});
  }
}

// The common frame of every pickup: a root on the "Item" layer with its own rigid body and
// its own trigger (the collider the pickup switches), and a solid part on the loot layer
// underneath so that it lands and lies on the ground.
engine::GameObject& PickupRoot(engine::Scene& scene, engine::Transform* parent, const char* name,
                               const engine::ContentRecord& data) {
  // Inactive from the start, so the pickup can be put together before it goes live; the caller
  // decides when to activate it.
  engine::GameObject& root = scene.create(name, parent, false);
  root.layer = GameLayers::Index(GameLayers::kItem);
  const engine::ContentRecord body = data.child("body");
  // Fixed rotation keeps the pickup upright when it lands on an edge or a slope.
  root.add<engine::Body>(engine::BodySettings{.type = engine::BodyType::Dynamic,
                                              .gravityScale = body.number("gravityScale", 1.0f),
                                              .fixedRotation = true,
                                              .mass = body.number("mass", 1.0f)});
  AddShape(root, data.child("trigger"), true);
  engine::GameObject& solid = child(root, "Solid");
  // The layer is looked up by name, so LevelPieces::Register must have named it before a pickup is
  // built.
  solid.layer = engine::Layers::indexOf(LevelPieces::kLootLayer);
  AddShape(solid, data.child("solid"), false);
  return root;
}

// A missing or empty path gives a default container and loads nothing, so content may leave out
// any of the three.
WeaponContainerSO Catalogue(const engine::ContentRecord& data, const char* key) {
  const std::string path = data.text(key, "");
  return path.empty() ? WeaponContainerSO{} : WeaponContainerSO::Load(path);
}

}  // namespace

engine::GameObject* BuildGroundItem(engine::Scene& scene, engine::Transform* parent,
                                    const engine::ContentRecord& data) {
  engine::GameObject& root = PickupRoot(scene, parent, GroundItem::kTemplateName, data);
  content::AddShapes(child(root, "Display"), data, "display");
  auto& item = root.add<GroundItem>();
  item.container1 = Catalogue(data, "container1");
  item.container2 = Catalogue(data, "container2");
  item.container3 = Catalogue(data, "container3");
  // Activated last, when the looks and the containers are in place.
  root.setActive(true);
  return &root;
}

engine::GameObject* BuildGroundChest(engine::Scene& scene, engine::Transform* parent,
                                     const engine::ContentRecord& data) {
  engine::GameObject& root = PickupRoot(scene, parent, "GroundChest", data);
  content::AddShapes(child(root, "Box"), data, "box");
  const engine::ContentRecord lid = data.child("lid");
  engine::GameObject& hinge = child(root, "Lid");
  hinge.setLocalPosition(glm::vec3(lid.vec2("hinge", {0.6f, 0.8f}), 0.0f));
  content::AddShapes(hinge, lid, "shapes");
  engine::GameObject& sparkle = child(root, "Sparkle");
  sparkle.setLocalPosition(glm::vec3(data.vec2("sparkleOffset", {0.0f, 0.9f}), 0.0f));
  auto& particles = sparkle.add<engine::ParticleEmitter>();
  particles.settings = engine::readParticles(data, "sparkle");
  particles.play();

  auto& chest = root.add<GroundChest>();
  chest.bone = &hinge.transform();
  chest.spakleFX = &particles;
  chest.coinTemplate = data.text("coinTemplate", "Pickup/Coin");
  chest.numOfCoin = data.integer("numOfCoin", 0);
  // Hidden until a boss's death throws it in (Initialize).
  return &root;
}

engine::GameObject* BuildCoin(engine::Scene& scene, engine::Transform* parent,
                              const engine::ContentRecord& data) {
  engine::GameObject& root = PickupRoot(scene, parent, "Coin", data);
  engine::GameObject& display = child(root, "Display");
  display.setLocalPosition(glm::vec3(data.vec2("displayOffset", {0.0f, 0.0f}), 0.0f));
  content::AddShapes(display, data, "display");
  auto& coin = root.add<CoinObject>();
  // The body that PickupRoot put on this same object, so the coin moves the whole pickup, solid
  // part and display included.
  coin.rb2d = root.get<engine::Body>();
  coin.display = &display.transform();
  // Built hidden: a chest shows each coin as it spills it.
  return &root;
}

}  // namespace Battle::level_pieces
