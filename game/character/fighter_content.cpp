#include "game/character/fighter_content.hpp"

#include "game/common/template_data.hpp"

namespace Battle {

CoreSettings ReadCoreSettings(const TemplateData& data, const CoreSettings& defaults) {
  CoreSettings s = defaults;
  const TemplateData body = data.Child("body");
  s.body.layer = body.Text("layer", s.body.layer);
  s.body.gravityScale = body.Float("gravityScale", s.body.gravityScale);
  s.body.mass = body.Float("mass", s.body.mass);
  const TemplateData capsule = body.Child("capsule");
  s.body.capsuleSize = capsule.Vec2("size", s.body.capsuleSize);
  s.body.capsuleOffset = capsule.Vec2("offset", s.body.capsuleOffset);
  s.body.friction = capsule.Float("friction", s.body.friction);

  const TemplateData senses = data.Child("senses");
  s.senses.footOffset = senses.Float("footOffset", s.senses.footOffset);
  s.senses.groundRayDistance = senses.Float("groundRayDistance", s.senses.groundRayDistance);
  if (senses.Has("groundLayer")) {
    s.senses.groundLayer = senses.LayerMask(
        "groundLayer",
        s.senses.groundLayer.value_or(engine::Layers::bit(GameLayers::Index(GameLayers::kGround))));
  }
  s.senses.groundAheadRayOffset =
      senses.Vec2("groundAheadRayOffset", s.senses.groundAheadRayOffset);
  s.senses.wallRayOffset = senses.Vec2("wallRayOffset", s.senses.wallRayOffset);

  const TemplateData hit = data.Child("hitCollider");
  s.hitCollider.layer = hit.Text("layer", s.hitCollider.layer);
  s.hitCollider.size = hit.Vec2("size", s.hitCollider.size);
  s.hitCollider.offset = hit.Vec2("offset", s.hitCollider.offset);
  return s;
}

ModelSettings ReadModelSettings(const TemplateData& model, const ModelSettings& defaults) {
  ModelSettings s = defaults;
  s.controller = model.Text("controller", s.controller);
  s.skeleton = model.Text("skeleton", s.skeleton);
  s.offset = model.Vec2("offset", s.offset);
  if (model.Has("layer")) s.layer = model.Int("layer", s.layer.value_or(0));
  s.leftHand = model.Text("leftHand", s.leftHand);
  s.rightHand = model.Text("rightHand", s.rightHand);
  s.defaultWeapon = model.Text("defaultWeapon", s.defaultWeapon);
  return s;
}

}  // namespace Battle
