#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/damage_info.hpp"
#include "game/projectile/texture_material.hpp"

namespace engine {
class ParticleEmitter;
}

namespace Battle {

class TexturedStrip;

// A boss's laser (not pooled): prepared, switched on and off by the boss's animation. While
// on, it reaches along `direction` up to the first blocking collider (or `rayLength`) and
// hits every fighter on its way, each once per activation; the line is drawn that far, the
// end effect sits on the blocking collider (and stays put while nothing blocks). Main thread.
class Beam : public engine::Component {
 public:
  static constexpr float kStunForce = 5.0f;
  static constexpr float kStunTime = 0.6f;
  // Picture repeats per world unit of beam, and picture widths per second it scrolls back.
  static constexpr float kTextureRepeatPerUnit = 0.125f;
  static constexpr float kScrollSpeed = 8.0f;
  // Colliders one frame's ray collects (the query's fixed buffer).
  static constexpr int kMaxRayHits = 16;

  // The effects at the mouth and at the end point; children of the beam, may be null.
  engine::ParticleEmitter* beamStart = nullptr;
  engine::ParticleEmitter* beamEnd = nullptr;
  // The drawn line, from the beam's position to the end point.
  TexturedStrip* line = nullptr;
  float rayLength = 100.0f;
  // What it damages, and what stops it.
  engine::LayerMask layerContact = 0;
  engine::LayerMask layerBlocked = 0;
  glm::vec3 direction{1.0f, 0.0f, 0.0f};
  DamageInfo damageInfo;
  bool isActive = false;
  // Instance ids of the colliders already hit in this activation (ids are never reused, so a
  // collider freed meanwhile cannot be mistaken for a new one).
  std::vector<int> listColl;

  // Shows the mouth effect and the beam's object with the line hidden; the mouth plays, the
  // end stops.
  void Prepare();
  // Switches it on along `beamDirection` with `hit` (pushing 5 along the beam, 0.6 s stun);
  // every collider may be hit once again.
  void ActiveBeam(glm::vec3 beamDirection, DamageInfo hit);
  // Off: the end effect stops and the beam's object is hidden.
  void Deactive();

 protected:
  // Room for the colliders one activation hits.
  void awake() override;
  void update() override;

 private:
  void ShowLine(bool on);
  // The line's own copy of its material, made on first use (the beam scrolls it).
  TextureMaterial* LineMaterial();
  std::shared_ptr<TextureMaterial> lineMaterial_;
};

}  // namespace Battle
