/*
 * Builds weapon objects from content records. Registration ties each file of the content folder to
 * buildWeapon, which looks up the record's class, creates the root object, lets the matching add
 * function attach and fill the component, and then reads the fields that weapons share. Steps and
 * shapes come from lists in the same record. The same path prefix serves registration and the
 * claw, so a claw can instantiate its own template again.
 */
#include "game/weapon/weapon_templates.hpp"

#include <string>

#include "engine/assets/content_folder.hpp"
#include "engine/assets/content_kinds.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "game/common/game_layers.hpp"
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
// Joined with the file's name: "Axe" becomes "Weapon/Axe".
constexpr const char* kPathPrefix = "Weapon/";

// Reads the combo steps in content order; a step's place in the result is the indexSkill that
// TriggerSkill later receives.
std::vector<MoveSetInfo> readMoveSets(const engine::ContentRecord& weapon) {
  std::vector<MoveSetInfo> steps;
  for (const engine::ContentRecord& step : weapon.list("moveSets")) {
    MoveSetInfo info;
    info.animationName = step.text("animationName", info.animationName);
    info.activeSound = content::Sound(step, "activeSound");
    info.impactSound = content::Sound(step, "impactSound");
    info.stunTime = step.number("stunTime", info.stunTime);
    info.stunForce = step.number("stunForce", info.stunForce);
    // A step left out moves the later ones down: if the second of three has no animation, the
    // third becomes index 1.
    if (info.animationName.empty()) {
      engine::logError("content " + step.source() + ": a combo step without animation is left out");
      continue;
    }
    steps.push_back(std::move(info));
  }
  // The weapon is still built and can be held and shown, but MakeWeaponHit refuses every index on
  // an empty list.
  if (steps.empty()) {
    engine::logError("content " + weapon.source() + ": no combo step; the weapon cannot attack");
  }
  return steps;
}

// Shared by addMelee and addClaw, since a claw is a Melee with the same hit box. Fields left out
// keep the component's defaults.
void readMelee(Melee& melee, const engine::ContentRecord& r) {
  melee.targetLayer = r.layerMask("targetLayers", melee.targetLayer);
  melee.sizeDamageBox = r.vec2("sizeDamageBox", melee.sizeDamageBox);
  melee.offsetBox = r.vec2("offsetBox", melee.offsetBox);
}

Weapon* addMelee(engine::GameObject& root, const engine::ContentRecord& r, const std::string&) {
  Melee& melee = root.add<Melee>();
  readMelee(melee, r);
  return &melee;
}

Weapon* addClaw(engine::GameObject& root, const engine::ContentRecord& r,
                const std::string& templatePath) {
  Claw& claw = root.add<Claw>();
  readMelee(claw, r);
  // Claw::OnEquip instantiates this path for the other hand; if it stayed empty, the claw would
  // show in one hand only.
  claw.templatePath = templatePath;
  const engine::ContentRecord other = r.child("otherHand");
  claw.posOtherHand = other.vec3("position", claw.posOtherHand);
  claw.eulerOtherHand = other.vec3("euler", claw.eulerOtherHand);
  claw.scaleOtherHand = other.vec3("scale", claw.scaleOtherHand);
  return &claw;
}

Weapon* addBow(engine::GameObject& root, const engine::ContentRecord& r, const std::string&) {
  Bow& bow = root.add<Bow>();
  bow.arrow = r.text("arrow", bow.arrow);
  // The spawn point is a child of the bow, so it turns and moves with it and arrows leave from the
  // right place in any pose.
  engine::GameObject& spawn = root.scene().create("SpawnPoint", &root.transform());
  spawn.setLocalPosition(glm::vec3(r.vec2("spawnPoint", glm::vec2(0.0f)), 0.0f));
  // A plain pointer to the child's transform: whoever destroys that child alone must also clear
  // posSpawn, after which the bow's own position serves.
  bow.posSpawn = &spawn.transform();
  return &bow;
}

Weapon* addTNTPack(engine::GameObject& root, const engine::ContentRecord& r, const std::string&) {
  TNTPack& pack = root.add<TNTPack>();
  pack.tntTemplate = r.text("tntTemplate", pack.tntTemplate);
  return &pack;
}

// Adds the weapon of one class to the template's root, read from its content; the template's
// resource path goes to the claw, whose other hand is a copy of the template.
using AddWeapon = Weapon* (*)(engine::GameObject& root, const engine::ContentRecord& r,
                              const std::string& templatePath);

// The weapon classes content can name under "class".
const engine::ContentKinds<AddWeapon> kWeaponKinds("weapon", {
                                                                 {"Melee", addMelee},
                                                                 {"Claw", addClaw},
                                                                 {"Bow", addBow},
                                                                 {"TNTPack", addTNTPack},
                                                             });

// Builds one weapon under the parent and returns its root, or null when the record names no known
// class.
engine::GameObject* buildWeapon(engine::Scene& scene, engine::Transform* parent,
                                const std::string& name, const engine::ContentRecord& r) {
  // Layers are named once per engine; a weapon may be built before the game named them.
  GameLayers::Register();
  const AddWeapon* add = kWeaponKinds.find(r);
  // The class is looked up before anything is created, so an unknown one leaves no empty object in
  // the scene.
  if (!add) return nullptr;
  engine::GameObject& root = scene.create(name, parent);
  content::ApplyPlacement(root.transform(), r.child("placement"));
  Weapon* weapon = (*add)(root, r, kPathPrefix + name);
  // Read after the class's add function, through the base Weapon, so a new weapon class gets these
  // fields without code of its own.
  weapon->damageBonus = r.integer("damageBonus", weapon->damageBonus);
  weapon->attackRange = r.number("attackRange", weapon->attackRange);
  weapon->isAvailable = r.flag("isAvailable", weapon->isAvailable);
  weapon->moveSets = readMoveSets(r);
  content::AddShapes(root, r, "shapes");
  return &root;
}

}  // namespace

void registerWeaponTemplates() {
  // Bows and TNT packs name projectile templates by path, so those are registered along with the
  // weapons.
  registerProjectileTemplates();
  engine::registerContentFolder(kContentFolder, kPathPrefix, "weapon", buildWeapon);
}

}  // namespace Battle
