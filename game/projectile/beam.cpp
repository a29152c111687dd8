/*
 * Turns the laser into two rays a frame: the first finds where the beam stops, and the second, cut
 * to that length, finds whom to hurt. The same length sizes the drawn line and its picture.
 * ActiveBeam opens the damage phase by setting isActive and Deactive closes it. listColl lives
 * across the frames between them, and clearing it in ActiveBeam is what lets a new activation hit
 * the same colliders again.
 */
#include "game/projectile/beam.hpp"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/character/i_damage.hpp"
#include "game/projectile/textured_strip.hpp"

namespace Battle {
namespace {

// Distinct colliders one activation keeps without growing its list.
constexpr std::size_t kExpectedVictims = 32;

}  // namespace

void Beam::awake() {
  listColl.reserve(kExpectedVictims);
}

// Copies the shared material once and puts the copy back on the line at each call, so scrolling
// changes this beam's picture and not that of other strips sharing the original. Null when there
// is no line to paint.
TextureMaterial* Beam::LineMaterial() {
  if (!line) return nullptr;
  if (!lineMaterial_) {
    lineMaterial_ = line->sharedMaterial ? std::make_shared<TextureMaterial>(*line->sharedMaterial)
                                         : std::make_shared<TextureMaterial>();
  }
  line->material = lineMaterial_;
  return lineMaterial_.get();
}

void Beam::ShowLine(bool on) {
  if (line) line->setEnabled(on);
}

void Beam::Prepare() {
  if (beamStart) beamStart->gameObject().setActive(true);
  gameObject().setActive(true);
  ShowLine(false);
  if (beamStart) beamStart->play();
  if (beamEnd) beamEnd->stop();
}

void Beam::ActiveBeam(glm::vec3 beamDirection, DamageInfo hit) {
  direction = beamDirection;
  damageInfo = hit;
  damageInfo.stunForce = kStunForce;
  damageInfo.stunTime = kStunTime;
  damageInfo.hitDirection = {beamDirection.x, beamDirection.y};
  listColl.clear();
  isActive = true;
  gameObject().setActive(true);
  if (beamStart) beamStart->play();
  if (beamEnd) beamEnd->play();
  ShowLine(true);
}

void Beam::Deactive() {
  isActive = false;
  if (beamEnd) beamEnd->stop();
  gameObject().setActive(false);
}

void Beam::update() {
  if (!isActive) return;
  const glm::vec2 origin(gameObject().position());
  const glm::vec2 along(direction.x, direction.y);
  if (line) line->start = origin;

  // Stays at full reach unless something blocks. It also bounds the damage ray below, so a fighter
  // behind the blocking collider is not hit.
  float length = rayLength;
  auto& world = engine::PhysicsWorld::instance();
  if (auto blocked = world.rayCast(origin, along, rayLength, layerBlocked)) {
    if (line) line->end = blocked->point;
    if (beamEnd) beamEnd->gameObject().setPosition(glm::vec3(blocked->point, 0.0f));
    length = blocked->distance;
  } else if (line && glm::dot(along, along) > 0.0f) {
    // The end effect stays where it was, but the line is drawn as far as the beam reaches:
    // left alone it would end wherever it ended before, far from where the beam hurts.
    line->end = origin + glm::normalize(along) * rayLength;
  }
  if (TextureMaterial* material = LineMaterial()) {
    // Tying the repeats to the length keeps the picture from stretching: a beam 24 units long
    // shows 24 * 0.125 = 3 repeats.
    material->mainTextureScale.x = length * kTextureRepeatPerUnit;
    material->mainTextureOffset.x -= kScrollSpeed * engine::Time::deltaTime();
  }

  std::array<engine::RayHit, kMaxRayHits> found{};
  const int count = world.rayCastAll(origin, along, length, layerContact, found);
  for (int i = 0; i < count; ++i) {
    engine::Collider& collider = *found[static_cast<std::size_t>(i)].collider;
    IDamage* receiver = collider.gameObject().get<IDamage>();
    // Colliders without a receiver are skipped before the list is touched, so they take no room in
    // it.
    if (!receiver) continue;
    if (std::find(listColl.begin(), listColl.end(), collider.instanceId()) != listColl.end()) {
      continue;
    }
    listColl.push_back(collider.instanceId());
    receiver->TakeDamage(damageInfo);
  }
}

}  // namespace Battle
