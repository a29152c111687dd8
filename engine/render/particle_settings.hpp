#pragma once

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"

namespace engine {

enum class ParticleShape { Square, Circle };

// How an emitter makes and moves its particles. Distances are world units, times seconds,
// angles degrees counter-clockwise from +x. Ranges pick uniformly between min and max.
struct ParticleSettings {
  // Seconds of emission after play(); a looping emitter starts over when it has passed.
  float duration = 1.0f;
  bool looping = false;
  // Particles emitted at once when play() starts (and at each new loop).
  int burstCount = 10;
  // Particles per second while emitting.
  float rate = 0.0f;
  float lifetimeMin = 0.5f;
  float lifetimeMax = 1.0f;
  float speedMin = 1.0f;
  float speedMax = 3.0f;
  // The middle of the emission cone, turned with the emitter's z rotation and mirrored with a
  // negative x scale (a fighter turned left); `spread` is the cone's full width.
  float direction = 90.0f;
  float spread = 360.0f;
  // Particles start anywhere within this distance of the emitter.
  float startRadius = 0.0f;
  // World units per second squared, e.g. (0, -9.81).
  glm::vec2 gravity{0.0f, 0.0f};
  // Fraction of speed lost per second (0 keeps it).
  float drag = 0.0f;
  // Width of a particle, from birth to death.
  float sizeStart = 0.2f;
  float sizeEnd = 0.0f;
  Color colorStart = Color::white();
  Color colorEnd = Color{1.0f, 1.0f, 1.0f, 0.0f};
  ParticleShape shape = ParticleShape::Square;
  // Screen pixels rather than world units, drawn with the UI (for the screens' own effects);
  // `layer` then orders them among the UI canvases.
  bool onScreen = false;
  int layer = 0;
  int order = 0;
  // Emission beyond this many live particles is dropped.
  int maxParticles = 256;
  // Once it has finished (no emission, no live particle, in every emitter of the pooled
  // object), the object it belongs to goes back to its pool.
  bool despawnWhenDone = false;
};

}  // namespace engine
