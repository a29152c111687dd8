#include "game/projectile/projectile_templates.hpp"

#include <memory>
#include <string>

#include "engine/assets/content_folder.hpp"
#include "engine/assets/content_kinds.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "game/common/game_layers.hpp"
#include "game/projectile/arrow.hpp"
#include "game/projectile/beam.hpp"
#include "game/projectile/bomb.hpp"
#include "game/projectile/fire_ball.hpp"
#include "game/projectile/rocket.hpp"
#include "game/projectile/textured_strip.hpp"
#include "game/weapon/template_content.hpp"

namespace Battle {
namespace {

namespace content = template_content;

constexpr const char* kContentFolder = "projectiles";
constexpr const char* kPathPrefix = "Projectile/";

// A child effect object, hidden, when the content has one.
engine::ParticleEmitter* addEffect(engine::GameObject& root, const char* name,
                                   const engine::ContentRecord& r, const char* key) {
  if (!r.has(key)) return nullptr;
  engine::GameObject& object = root.scene().create(name, &root.transform(), false);
  auto& particles = object.add<engine::ParticleEmitter>();
  particles.settings = engine::readParticles(r, key);
  // The effect is a part of a pooled projectile: finishing must not send the projectile back.
  particles.settings.despawnWhenDone = false;
  return &particles;
}

enum class ColliderKind { Circle, Box };

// The kind decides which fields count: a box reads size, a circle reads radius, and both read
// offset. Either way the collider is a trigger, because Projectile receives its contacts through
// onTriggerEnter.
void addCollider(engine::GameObject& root, const engine::ContentRecord& r) {
  const engine::ContentRecord c = r.child("collider");
  const ColliderKind kind = c.choice(
      "kind", {{"circle", ColliderKind::Circle}, {"box", ColliderKind::Box}}, ColliderKind::Circle);
  if (kind == ColliderKind::Box) {
    root.add<engine::BoxCollider>(engine::BoxShape{.size = c.vec2("size", glm::vec2(0.3f)),
                                                   .offset = c.vec2("offset", glm::vec2(0.0f)),
                                                   .isTrigger = true});
  } else {
    root.add<engine::CircleCollider>(
        engine::CircleShape{.radius = c.number("radius", 0.2f),
                            .offset = c.vec2("offset", glm::vec2(0.0f)),
                            .isTrigger = true});
  }
}

// Each add function passes the component's current value as the fallback, so a default is written
// once, in the class itself.
Projectile* addArrow(engine::GameObject& root, const engine::ContentRecord& r, engine::Body& body) {
  Arrow& arrow = root.add<Arrow>();
  arrow.layerContact = r.layerMask("layerContact", arrow.layerContact);
  arrow.rb2d = &body;
  return &arrow;
}

Projectile* addBomb(engine::GameObject& root, const engine::ContentRecord& r, engine::Body& body) {
  Bomb& bomb = root.add<Bomb>();
  bomb.layerContact = r.layerMask("layerContact", bomb.layerContact);
  bomb.damageRadius = r.number("damageRadius", bomb.damageRadius);
  // Bomb::Initialize changes this body's type and velocity for the lob, and looks for a body
  // itself only when the pointer is null.
  bomb.rb2d = &body;
  return &bomb;
}

// The body goes unused, as a fireball is moved by Projectile::Move. The parameter remains so that
// the function fits AddProjectile.
Projectile* addFireBall(engine::GameObject& root, const engine::ContentRecord& r, engine::Body&) {
  FireBall& ball = root.add<FireBall>();
  ball.layerContact = r.layerMask("layerContact", ball.layerContact);
  ball.radius = r.number("radius", ball.radius);
  return &ball;
}

// The two masks do different jobs: layerContact decides what sets the rocket off, layerTarget whom
// it seeks and whom the blast hurts. Content has to give both for a rocket that homes and does
// damage, since each defaults to 0.
Projectile* addRocket(engine::GameObject& root, const engine::ContentRecord& r, engine::Body&) {
  Rocket& rocket = root.add<Rocket>();
  rocket.layerContact = r.layerMask("layerContact", rocket.layerContact);
  rocket.layerTarget = r.layerMask("layerTarget", rocket.layerTarget);
  rocket.explosionRange = r.number("explosionRange", rocket.explosionRange);
  return &rocket;
}

// Adds the projectile of one class to the template's root, read from its content, on the
// template's body.
using AddProjectile = Projectile* (*)(engine::GameObject& root, const engine::ContentRecord& r,
                                      engine::Body& body);

// The body is made before `add` runs because the add functions take a reference to it, and the
// projectile before the display and impact because it stores pointers to them. All parts hang
// under the root, so they move with it.
engine::GameObject* buildProjectile(engine::Scene& scene, engine::Transform* parent,
                                    const std::string& name, const engine::ContentRecord& r,
                                    AddProjectile add) {
  engine::GameObject& root = scene.create(name, parent);
  root.layer = GameLayers::Index(GameLayers::kProjectile);
  // Every projectile has a moving body, or it would never touch the static level; those
  // that fly by their own movement simply float.
  const engine::ContentRecord b = r.child("body");
  // Gravity is off unless content asks for it. A bomb needs a gravityScale above 0 for its upward
  // speed of 7 to bend into an arc; arrows and others can leave it out.
  auto& body =
      root.add<engine::Body>(engine::BodySettings{.type = engine::BodyType::Dynamic,
                                                  .gravityScale = b.number("gravityScale", 0.0f),
                                                  .fixedRotation = true,
                                                  .mass = b.number("mass", 0.1f)});
  addCollider(root, r);
  Projectile* projectile = add(root, r, body);
  // Speed belongs to the base class, so it is read here once for every flying class. A bomb
  // ignores it for its lob, which uses the constants of Bomb.
  projectile->speed = r.number("speed", projectile->speed);
  engine::GameObject& display = scene.create("Display", &root.transform());
  content::AddShapes(display, r, "display");
  projectile->display = &display;
  if (engine::ParticleEmitter* impact = addEffect(root, "Impact", r, "impact")) {
    // The object is stored, not the emitter: Projectile::Show switches the object on or off and
    // finds the emitter on it by itself.
    projectile->impact = &impact->gameObject();
  }
  return &root;
}

// Builds the line first, then the beam that points to it, then the effects as children. The masks
// and the reach come from content, while the line starts with a plain material that has a colour
// but no picture.
engine::GameObject* buildBeam(engine::Scene& scene, engine::Transform* parent,
                              const std::string& name, const engine::ContentRecord& r) {
  engine::GameObject& root = scene.create(name, parent);
  auto& line = root.add<TexturedStrip>();
  const engine::ContentRecord l = r.child("line");
  line.width = l.number("width", line.width);
  line.layer = l.integer("layer", line.layer);
  line.order = l.integer("order", line.order);
  auto material = std::make_shared<TextureMaterial>();
  material->color = l.colour("color", material->color);
  // Both pointers name one material at first. Beam::LineMaterial later replaces `material` with a
  // private copy of `sharedMaterial`, so the scrolling offset is not written into this one.
  line.sharedMaterial = material;
  line.material = material;
  // Beam::ActiveBeam turns the line on through ShowLine; until then a prepared beam shows its
  // mouth effect without it.
  line.setEnabled(false);
  Beam& beam = root.add<Beam>();
  beam.line = &line;
  beam.rayLength = r.number("rayLength", beam.rayLength);
  beam.layerContact = r.layerMask("layerContact", beam.layerContact);
  beam.layerBlocked = r.layerMask("layerBlocked", beam.layerBlocked);
  beam.beamStart = addEffect(root, "BeamStart", r, "beamStart");
  beam.beamEnd = addEffect(root, "BeamEnd", r, "beamEnd");
  // addEffect makes its object hidden. Beam::Prepare activates the mouth's object, but for the end
  // effect Beam calls just play and stop, so its object has to be switched on here.
  if (beam.beamEnd) beam.beamEnd->gameObject().setActive(true);
  // Hidden until its boss prepares it.
  root.setActive(false);
  return &root;
}

// A projectile of the class `add` makes.
template <AddProjectile add>
engine::GameObject* buildFlying(engine::Scene& scene, engine::Transform* parent,
                                const std::string& name, const engine::ContentRecord& r) {
  return buildProjectile(scene, parent, name, r, add);
}

using BuildProjectile = engine::GameObject* (*)(engine::Scene&, engine::Transform*,
                                                const std::string& name,
                                                const engine::ContentRecord&);

// The projectile classes content can name under "class".
const engine::ContentKinds<BuildProjectile> kProjectileKinds("projectile",
                                                             {
                                                                 {"Arrow", buildFlying<addArrow>},
                                                                 {"Bomb", buildFlying<addBomb>},
                                                                 {"FireBall",
                                                                  buildFlying<addFireBall>},
                                                                 {"Rocket", buildFlying<addRocket>},
                                                                 {"Beam", buildBeam},
                                                             });

engine::GameObject* build(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                          const engine::ContentRecord& r) {
  // Comes before any builder, because buildProjectile asks for a layer index and the builders read
  // layer masks from the content. The layer table starts over with each engine, so the
  // registration is repeated here and not done once per process.
  GameLayers::Register();
  const BuildProjectile* buildKind = kProjectileKinds.find(r);
  // A record whose class is not found gives null instead of a half-built object.
  return buildKind ? (*buildKind)(scene, parent, name, r) : nullptr;
}

}  // namespace

// Nothing is built at this point; build is passed on as the function that makes a template from a
// record.
void registerProjectileTemplates() {
  engine::registerContentFolder(kContentFolder, kPathPrefix, "projectile", build);
}

}  // namespace Battle
