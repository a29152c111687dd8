#include "game/weapon/weapon_templates.hpp"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "game/common/game_layers.hpp"
#include "game/common/template_data.hpp"
#include "game/projectile/projectile_templates.hpp"
#include "game/weapon/bow.hpp"
#include "game/weapon/claw.hpp"
#include "game/weapon/melee.hpp"
#include "game/weapon/template_content.hpp"
#include "game/weapon/tnt_pack.hpp"

namespace Battle {
namespace {

namespace content = template_content;

constexpr const char* kContentFolder = "weapons";
constexpr const char* kPathPrefix = "Weapon/";

std::vector<MoveSetInfo> readMoveSets(const TemplateData& weapon) {
  std::vector<MoveSetInfo> steps;
  for (const TemplateData& step : content::List(weapon, "moveSets")) {
    MoveSetInfo info;
    info.animationName = step.Text("animationName", "");
    info.activeSound = content::Sound(step, "activeSound");
    info.impactSound = content::Sound(step, "impactSound");
    info.stunTime = step.Float("stunTime", 0.0f);
    info.stunForce = step.Float("stunForce", 0.0f);
    if (info.animationName.empty()) {
      engine::logError("content " + step.source() + ": a combo step without animation is left out");
      continue;
    }
    steps.push_back(std::move(info));
  }
  if (steps.empty()) {
    engine::logError("content " + weapon.source() + ": no combo step; the weapon cannot attack");
  }
  return steps;
}

void readMelee(Melee& melee, const TemplateData& r) {
  melee.targetLayer = r.LayerMask("targetLayers", 0);
  melee.sizeDamageBox = r.Vec2("sizeDamageBox", melee.sizeDamageBox);
  melee.offsetBox = r.Vec2("offsetBox", melee.offsetBox);
}

Weapon* addWeapon(engine::GameObject& root, const std::string& kind, const TemplateData& r,
                  const std::string& templatePath) {
  if (kind == "Melee") {
    Melee& melee = root.add<Melee>();
    readMelee(melee, r);
    return &melee;
  }
  if (kind == "Claw") {
    Claw& claw = root.add<Claw>();
    readMelee(claw, r);
    claw.templatePath = templatePath;
    const TemplateData other = r.Child("otherHand");
    claw.posOtherHand = content::Vec3(other, "position", claw.posOtherHand);
    claw.eulerOtherHand = content::Vec3(other, "euler", claw.eulerOtherHand);
    claw.scaleOtherHand = content::Vec3(other, "scale", claw.scaleOtherHand);
    return &claw;
  }
  if (kind == "Bow") {
    Bow& bow = root.add<Bow>();
    bow.arrow = r.Text("arrow", "");
    engine::GameObject& spawn = root.scene().create("SpawnPoint", &root.transform());
    spawn.transform().localPosition = glm::vec3(r.Vec2("spawnPoint", glm::vec2(0.0f)), 0.0f);
    bow.posSpawn = &spawn.transform();
    return &bow;
  }
  if (kind == "TNTPack") {
    TNTPack& pack = root.add<TNTPack>();
    pack.tntTemplate = r.Text("tntTemplate", "");
    return &pack;
  }
  return nullptr;
}

engine::GameObject* buildWeapon(engine::Scene& scene, engine::Transform* parent,
                                const std::string& name, const std::string& templatePath,
                                const std::string& contentPath) {
  // Layers are named once per engine; a weapon may be built before the game named them.
  GameLayers::Register();
  const TemplateData r = TemplateData::Load(contentPath);
  const std::string kind = r.Text("class", "");
  if (kind != "Melee" && kind != "Claw" && kind != "Bow" && kind != "TNTPack") {
    engine::logError("content " + contentPath + ": no weapon class '" + kind + "'");
    return nullptr;
  }
  engine::GameObject& root = scene.create(name, parent);
  content::ApplyPlacement(root.transform(), r.Child("placement"));
  Weapon* weapon = addWeapon(root, kind, r, templatePath);
  weapon->damageBonus = r.Int("damageBonus", 0);
  weapon->attackRange = r.Float("attackRange", weapon->attackRange);
  weapon->isAvailable = r.Bool("isAvailable", true);
  weapon->moveSets = readMoveSets(r);
  content::AddShapes(root, r, "shapes");
  return &root;
}

}  // namespace

void registerWeaponTemplates() {
  registerProjectileTemplates();
  content::RegisterFolder(kContentFolder, kPathPrefix, "weapon",
                          [](engine::Scene& scene, engine::Transform* parent,
                             const std::string& name, const std::string& contentPath) {
                            return buildWeapon(scene, parent, name, kPathPrefix + name,
                                               contentPath);
                          });
}

}  // namespace Battle
