#pragma once

#include "game/character/fighter_settings.hpp"

namespace engine {
class ContentRecord;
}

namespace Battle {

// A fighter template's content read over the kit's defaults: "body" (layer, gravityScale,
// mass, capsule {size, offset, friction}), "senses" (footOffset, groundRayDistance,
// groundLayer, groundAheadRayOffset, wallRayOffset) and "hitCollider" (layer, size, offset)
// of `data`. A missing field keeps the value of `defaults`.
CoreSettings ReadCoreSettings(const engine::ContentRecord& data, const CoreSettings& defaults = {});

// The "model" object of a template: controller, skeleton, offset, layer, leftHand,
// rightHand, defaultWeapon.
ModelSettings ReadModelSettings(const engine::ContentRecord& model,
                                const ModelSettings& defaults = {});

}  // namespace Battle
