/*
 * Builds fighter settings by laying a content record over a set of defaults. Both functions copy
 * the defaults and read each field with its current value as the fallback, so a record needs to
 * name only what differs. The caller's defaults stay unchanged.
 */
#include "game/character/fighter_content.hpp"

#include "engine/assets/content_record.hpp"

namespace Battle {

CoreSettings ReadCoreSettings(const engine::ContentRecord& data, const CoreSettings& defaults) {
  CoreSettings s = defaults;
  const engine::ContentRecord body = data.child("body");
  s.body.layer = body.text("layer", s.body.layer);
  s.body.gravityScale = body.number("gravityScale", s.body.gravityScale);
  s.body.mass = body.number("mass", s.body.mass);
  const engine::ContentRecord capsule = body.child("capsule");
  s.body.capsuleSize = capsule.vec2("size", s.body.capsuleSize);
  s.body.capsuleOffset = capsule.vec2("offset", s.body.capsuleOffset);
  // Friction is kept with the body settings but read from the nested "capsule" record, so a value
  // placed directly under "body" has no effect.
  s.body.friction = capsule.number("friction", s.body.friction);

  const engine::ContentRecord senses = data.child("senses");
  s.senses.footOffset = senses.number("footOffset", s.senses.footOffset);
  s.senses.groundRayDistance = senses.number("groundRayDistance", s.senses.groundRayDistance);
  // The mask is optional, and reading it unconditionally would fill it in even when the record is
  // silent. The test keeps an unset mask unset; the ground bit is only the fallback for the read.
  if (senses.has("groundLayer")) {
    s.senses.groundLayer = senses.layerMask(
        "groundLayer", s.senses.groundLayer.value_or(GameLayers::Bit(GameLayers::kGround)));
  }
  s.senses.groundAheadRayOffset =
      senses.vec2("groundAheadRayOffset", s.senses.groundAheadRayOffset);
  s.senses.wallRayOffset = senses.vec2("wallRayOffset", s.senses.wallRayOffset);

  const engine::ContentRecord hit = data.child("hitCollider");
  s.hitCollider.layer = hit.text("layer", s.hitCollider.layer);
  s.hitCollider.size = hit.vec2("size", s.hitCollider.size);
  s.hitCollider.offset = hit.vec2("offset", s.hitCollider.offset);
  return s;
}

ModelSettings ReadModelSettings(const engine::ContentRecord& model, const ModelSettings& defaults) {
  ModelSettings s = defaults;
  s.controller = model.text("controller", s.controller);
  s.skeleton = model.text("skeleton", s.skeleton);
  s.offset = model.vec2("offset", s.offset);
  // Guarded like the ground mask: without the key the layer stays as the defaults had it, possibly
  // unset, rather than becoming 0.
  if (model.has("layer")) s.layer = model.integer("layer", s.layer.value_or(0));
  s.leftHand = model.text("leftHand", s.leftHand);
  s.rightHand = model.text("rightHand", s.rightHand);
  s.defaultWeapon = model.text("defaultWeapon", s.defaultWeapon);
  return s;
}

}  // namespace Battle
