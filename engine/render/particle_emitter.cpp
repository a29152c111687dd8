#include "engine/render/particle_emitter.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

// Every emitter on `object` and below it (inactive ones too), depth-first in child order,
// without gathering them first: a fighter's hit effect plays on every hit it takes, and a hit
// must not allocate.
template <class Fn>
void forEachEmitter(const GameObject& object, const Fn& fn) {
  for (const auto& c : object.components()) {
    if (auto* e = componentCast<ParticleEmitter>(c.get()); e && !e->isDestroyed()) fn(*e);
  }
  for (const Transform* child : object.transform().children())
    forEachEmitter(child->gameObject(), fn);
}

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// A lifetime of 0 counts as fully used up, which also avoids dividing by zero.
float lifeFraction(const ParticleEmitter::Particle& p) {
  return p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
}

// The emitter's turn in the play plane: how far its rotation swings the x axis about z. A
// turn about x or y alone (content made for 3-D views) leaves the direction as authored.
float planeAngleDegrees(const Transform& t) {
  const glm::vec3 x = t.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  // When the turned x axis points almost straight along z, what is left of it in the plane is too
  // short to give a meaningful angle.
  if (std::abs(x.x) + std::abs(x.y) < 1e-3f) return 0.0f;
  return glm::degrees(std::atan2(x.y, x.x));
}

}  // namespace

float ParticleEmitter::random(float min, float max) {
  if (randomState_ == 0) {
    // Own stream per emitter, so effects never shift the game's seeded random numbers.
    randomState_ =
        0x9E3779B9u ^ static_cast<std::uint32_t>(gameObject().instanceId() * 2654435761u);
    // Xorshift maps 0 to 0, so a zero seed would make every call return min.
    if (randomState_ == 0) randomState_ = 1;
  }
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 17;
  randomState_ ^= randomState_ << 5;
  // The top 24 bits fit a float exactly, so unit stays below 1: at most 16777215 / 16777216.
  const float unit = static_cast<float>(randomState_ >> 8) / static_cast<float>(1u << 24);
  return min + (max - min) * unit;
}

void ParticleEmitter::start() {
  if (settings.maxParticles > 0)
    particles_.reserve(static_cast<std::size_t>(settings.maxParticles));
}

void ParticleEmitter::play(bool withChildren) {
  if (withChildren) {
    // The walk already reaches every depth, so the others are told not to descend again; otherwise
    // deep emitters would be started several times. This one is skipped because it is started
    // below.
    forEachEmitter(gameObject(), [this](ParticleEmitter& e) {
      if (&e != this) e.play(false);
    });
  }
  emitting_ = true;
  // Set here as well as in emit, which returns before setting it when burstCount is 0.
  played_ = true;
  elapsed_ = 0.0f;
  rateRemainder_ = 0.0f;
  emit(settings.burstCount);
}

void ParticleEmitter::stop(bool withChildren, bool clearParticles) {
  if (withChildren) {
    forEachEmitter(gameObject(), [this, clearParticles](ParticleEmitter& e) {
      if (&e != this) e.stop(false, clearParticles);
    });
  }
  emitting_ = false;
  if (clearParticles) particles_.clear();
}

void ParticleEmitter::clear() {
  particles_.clear();
}

void ParticleEmitter::emit(int count) {
  if (count <= 0) return;
  played_ = true;
  const Transform& t = transform();
  const glm::vec3 origin = t.position();
  // Taken from the lossy scale, so a flipped parent mirrors the effect too. Only the x part of the
  // direction is negated: 30 degrees becomes 150.
  const float mirror = t.lossyScale().x < 0.0f ? -1.0f : 1.0f;
  const float direction = settings.direction + planeAngleDegrees(t);
  for (int i = 0; i < count; ++i) {
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) break;
    spawnOne(glm::vec2(origin.x, origin.y), direction, mirror);
  }
}

void ParticleEmitter::spawnOne(glm::vec2 origin, float directionDegrees, float mirror) {
  Particle p;
  // The spread is split evenly about the direction: 90 degrees with a spread of 60 gives angles
  // from 60 to 120.
  const float angle = glm::radians(directionDegrees +
                                   random(-0.5f, 0.5f) * std::clamp(settings.spread, 0.0f, 360.0f));
  const glm::vec2 dir(std::cos(angle) * mirror, std::sin(angle));
  p.velocity = dir * random(settings.speedMin, settings.speedMax);
  p.position = origin;
  if (settings.startRadius > 0.0f) {
    const float a = random(0.0f, 2.0f * glm::pi<float>());
    // The square root spreads them evenly over the disc rather than bunching at its centre.
    const float r = settings.startRadius * std::sqrt(random(0.0f, 1.0f));
    p.position += glm::vec2(std::cos(a), std::sin(a)) * r;
  }
  p.lifetime = std::max(0.0f, random(settings.lifetimeMin, settings.lifetimeMax));
  particles_.push_back(p);
}

void ParticleEmitter::simulate(float dt) {
  if (dt <= 0.0f) return;
  // Floored at 0 so that a long step stops particles instead of reversing them. A drag of 2 keeps
  // 0.8 of the velocity over 0.1 s and nothing over 1 s.
  const float keep = settings.drag > 0.0f ? std::max(0.0f, 1.0f - settings.drag * dt) : 1.0f;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + settings.gravity * dt) * keep;
    p.position += p.velocity * dt;
  }
  // Expired particles go before anything is emitted, so their places under maxParticles are free
  // again. Those emitted below first move in the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  elapsed_ += dt;
  const float duration = std::max(settings.duration, 0.0f);
  // The part of this step that lies within the duration. With a duration of 1, a step of 0.25 that
  // brings elapsed_ to 1.15 emits for 0.10 s. A looping emitter uses the whole step, since the
  // rest belongs to its next loop.
  const float emitTime = std::min(dt, std::max(0.0f, dt - (elapsed_ - duration)));
  rateRemainder_ += std::max(settings.rate, 0.0f) * (settings.looping ? dt : emitTime);
  const int owed = static_cast<int>(rateRemainder_);
  // The fraction is carried over, so low rates still emit: 30 per second at 60 steps per second
  // owes 0.5 each step, one particle every second step.
  rateRemainder_ -= static_cast<float>(owed);
  emit(owed);
  if (elapsed_ < duration) return;
  // The overshoot is kept, so loops do not drift: 1.15 of a duration of 1 goes on at 0.15. A
  // duration of 0 cannot loop, as fmod by zero gives NaN, so it ends after one step.
  if (settings.looping && duration > 0.0f) {
    elapsed_ = std::fmod(elapsed_, duration);
    emit(settings.burstCount);
  } else {
    emitting_ = false;
  }
}

void ParticleEmitter::update() {
  simulate(Time::deltaTime());
  if (settings.despawnWhenDone && played_ && !isAlive()) despawnIfDone();
}

// Climbs from this object to the nearest one the pool registry reports as spawned and returns that
// to its pool once none of the emitters found in it is alive. Clearing played_ ends the checks in
// update until the next play or emission; this also happens when no spawned object is found, so
// the climb is not repeated every frame.
void ParticleEmitter::despawnIfDone() {
  auto* pools = Engine::current().service<PoolRegistry>();
  for (Transform* t = &transform(); pools && t; t = t->parent()) {
    GameObject& object = t->gameObject();
    if (!pools->isSpawned(object)) continue;
    // Another emitter of the effect still runs: look again next frame.
    for (ParticleEmitter* e : object.getAllInChildren<ParticleEmitter>()) {
      if (e->isAlive()) return;
    }
    played_ = false;
    pools->despawn(object);
    return;
  }
  played_ = false;
}

void ParticleEmitter::onDisable() {
  particles_.clear();
  emitting_ = false;
  played_ = false;
}

Color ParticleEmitter::colorOf(const Particle& p) const {
  const float t = lifeFraction(p);
  const Color& a = settings.colorStart;
  const Color& b = settings.colorEnd;
  return Color{lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

float ParticleEmitter::sizeOf(const Particle& p) const {
  // Floored at 0 because a negative sizeEnd would take the width below it; draw skips particles of
  // no size.
  return std::max(0.0f, lerp(settings.sizeStart, settings.sizeEnd, lifeFraction(p)));
}

void ParticleEmitter::draw(DrawList& list) {
  for (const Particle& p : particles_) {
    const float size = sizeOf(p);
    if (size <= 0.0f) continue;
    const Paint paint{colorOf(p), settings.onScreen ? DrawSpace::Screen : DrawSpace::World,
                      settings.layer, settings.order};
    if (settings.shape == ParticleShape::Circle) {
      // The size is a full width, so the circle gets half of it as its radius.
      list.fillCircle(p.position, size * 0.5f, paint);
    } else {
      list.fillRect(p.position, glm::vec2(size), 0.0f, paint);
    }
  }
}

}  // namespace engine
