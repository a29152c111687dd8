#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/particle_settings.hpp"

namespace engine {

// A particle effect (hits, dashes, explosions, respawns). Particles live in world space: once
// emitted they keep moving on their own when the emitter moves. Simulated in scaled time in
// update(); deactivating the object clears it. Main thread.
class ParticleEmitter : public Drawable {
 public:
  struct Particle {
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
  };

  ParticleSettings settings;

  // Starts emitting from the beginning (the burst at once, then the rate for `duration`);
  // particles already alive go on. With `withChildren`, every emitter below this object too.
  void play(bool withChildren = true);
  // Stops emitting; live particles finish their lives unless `clearParticles`.
  void stop(bool withChildren = true, bool clearParticles = false);
  // Emits `count` particles now, playing or not.
  void emit(int count);
  void clear();

  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // A live particle's colour and width at its age.
  Color colorOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;

  void draw(DrawList& list) override;

 protected:
  // Sizes the particle store for maxParticles once, so that no burst in the middle of a fight
  // grows it (set the settings before the emitter's first frame).
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  // Advances the simulation by `dt` seconds.
  void simulate(float dt);
  void spawnOne(glm::vec2 origin, float directionDegrees, float mirror);
  float random(float min, float max);
  void despawnIfDone();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool played_ = false;
  float elapsed_ = 0.0f;        // seconds into the current emission
  float rateRemainder_ = 0.0f;  // fractional particles owed by the rate
  std::uint32_t randomState_ = 0;
};

}  // namespace engine
