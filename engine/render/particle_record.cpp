#include "engine/render/particle_record.hpp"

#include "engine/assets/content_record.hpp"

namespace engine {

ParticleSettings readParticles(const ContentRecord& record, std::string_view key,
                               const ParticleSettings& base) {
  const ContentRecord p = record.child(key);
  ParticleSettings s = base;
  s.duration = p.number("duration", s.duration);
  s.looping = p.flag("looping", s.looping);
  s.burstCount = p.integer("burstCount", s.burstCount);
  s.rate = p.number("rate", s.rate);
  s.lifetimeMin = p.number("lifetimeMin", s.lifetimeMin);
  s.lifetimeMax = p.number("lifetimeMax", s.lifetimeMax);
  s.speedMin = p.number("speedMin", s.speedMin);
  s.speedMax = p.number("speedMax", s.speedMax);
  s.direction = p.number("direction", s.direction);
  s.spread = p.number("spread", s.spread);
  s.startRadius = p.number("startRadius", s.startRadius);
  s.gravity = p.vec2("gravity", s.gravity);
  s.drag = p.number("drag", s.drag);
  s.sizeStart = p.number("sizeStart", s.sizeStart);
  s.sizeEnd = p.number("sizeEnd", s.sizeEnd);
  s.colorStart = p.colour("colorStart", s.colorStart);
  s.colorEnd = p.colour("colorEnd", s.colorEnd);
  s.shape = p.choice(
      "shape", {{"square", ParticleShape::Square}, {"circle", ParticleShape::Circle}}, s.shape);
  s.layer = p.integer("layer", s.layer);
  s.order = p.integer("order", s.order);
  s.maxParticles = p.integer("maxParticles", s.maxParticles);
  s.despawnWhenDone = p.flag("despawnWhenDone", s.despawnWhenDone);
  return s;
}

}  // namespace engine
