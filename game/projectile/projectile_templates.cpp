#include "game/projectile/projectile_templates.hpp"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/common/game_layers.hpp"
#include "game/common/template_data.hpp"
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
                                   const TemplateData& r, const char* key) {
  if (!r.Has(key)) return nullptr;
  engine::GameObject& object = root.scene().create(name, &root.transform(), false);
  auto& particles = object.add<engine::ParticleEmitter>();
  particles.settings = r.Particles(key);
  // The effect is a part of a pooled projectile: finishing must not send the projectile back.
  particles.settings.despawnWhenDone = false;
  return &particles;
}

void addCollider(engine::GameObject& root, const TemplateData& r) {
  const TemplateData c = r.Child("collider");
  if (c.Text("kind", "circle") == "box") {
    root.add<engine::BoxCollider>(engine::BoxShape{.size = c.Vec2("size", glm::vec2(0.3f)),
                                                   .offset = c.Vec2("offset", glm::vec2(0.0f)),
                                                   .isTrigger = true});
  } else {
    root.add<engine::CircleCollider>(
        engine::CircleShape{.radius = c.Float("radius", 0.2f),
                            .offset = c.Vec2("offset", glm::vec2(0.0f)),
                            .isTrigger = true});
  }
}

Projectile* addProjectile(engine::GameObject& root, const std::string& kind, const TemplateData& r,
                          engine::Body& body) {
  if (kind == "Arrow") {
    Arrow& arrow = root.add<Arrow>();
    arrow.layerContact = r.LayerMask("layerContact", 0);
    arrow.rb2d = &body;
    return &arrow;
  }
  if (kind == "Bomb") {
    Bomb& bomb = root.add<Bomb>();
    bomb.layerContact = r.LayerMask("layerContact", 0);
    bomb.damageRadius = r.Float("damageRadius", bomb.damageRadius);
    bomb.rb2d = &body;
    return &bomb;
  }
  if (kind == "FireBall") {
    FireBall& ball = root.add<FireBall>();
    ball.layerContact = r.LayerMask("layerContact", 0);
    ball.radius = r.Float("radius", ball.radius);
    return &ball;
  }
  if (kind == "Rocket") {
    Rocket& rocket = root.add<Rocket>();
    rocket.layerContact = r.LayerMask("layerContact", 0);
    rocket.layerTarget = r.LayerMask("layerTarget", 0);
    rocket.explosionRange = r.Float("explosionRange", rocket.explosionRange);
    return &rocket;
  }
  return nullptr;
}

engine::GameObject* buildProjectile(engine::Scene& scene, engine::Transform* parent,
                                    const std::string& name, const std::string& kind,
                                    const TemplateData& r) {
  engine::GameObject& root = scene.create(name, parent);
  root.layer = GameLayers::Index(GameLayers::kProjectile);
  // Every projectile has a moving body, or it would never touch the static level; those
  // that fly by their own movement simply float.
  const TemplateData b = r.Child("body");
  auto& body =
      root.add<engine::Body>(engine::BodySettings{.type = engine::BodyType::Dynamic,
                                                  .gravityScale = b.Float("gravityScale", 0.0f),
                                                  .fixedRotation = true,
                                                  .mass = b.Float("mass", 0.1f)});
  addCollider(root, r);
  Projectile* projectile = addProjectile(root, kind, r, body);
  projectile->speed = r.Float("speed", 0.0f);
  engine::GameObject& display = scene.create("Display", &root.transform());
  content::AddShapes(display, r, "display");
  projectile->display = &display;
  if (engine::ParticleEmitter* impact = addEffect(root, "Impact", r, "impact")) {
    projectile->impact = &impact->gameObject();
  }
  return &root;
}

engine::GameObject* buildBeam(engine::Scene& scene, engine::Transform* parent,
                              const std::string& name, const TemplateData& r) {
  engine::GameObject& root = scene.create(name, parent);
  auto& line = root.add<TexturedStrip>();
  const TemplateData l = r.Child("line");
  line.width = l.Float("width", line.width);
  line.layer = l.Int("layer", line.layer);
  line.order = l.Int("order", line.order);
  auto material = std::make_shared<TextureMaterial>();
  material->color = l.Colour("color", material->color);
  line.sharedMaterial = material;
  line.material = material;
  line.setEnabled(false);
  Beam& beam = root.add<Beam>();
  beam.line = &line;
  beam.rayLength = r.Float("rayLength", beam.rayLength);
  beam.layerContact = r.LayerMask("layerContact", 0);
  beam.layerBlocked = r.LayerMask("layerBlocked", 0);
  beam.beamStart = addEffect(root, "BeamStart", r, "beamStart");
  beam.beamEnd = addEffect(root, "BeamEnd", r, "beamEnd");
  if (beam.beamEnd) beam.beamEnd->gameObject().setActive(true);
  // Hidden until its boss prepares it.
  root.setActive(false);
  return &root;
}

engine::GameObject* build(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                          const std::string& contentPath) {
  GameLayers::Register();
  const TemplateData r = TemplateData::Load(contentPath);
  const std::string kind = r.Text("class", "");
  if (kind == "Beam") return buildBeam(scene, parent, name, r);
  if (kind != "Arrow" && kind != "Bomb" && kind != "FireBall" && kind != "Rocket") {
    engine::logError("content " + contentPath + ": no projectile class '" + kind + "'");
    return nullptr;
  }
  return buildProjectile(scene, parent, name, kind, r);
}

}  // namespace

void registerProjectileTemplates() {
  content::RegisterFolder(kContentFolder, kPathPrefix, "projectile", build);
}

}  // namespace Battle
