#pragma once

#include <glm/vec3.hpp>

namespace engine {
class ContentRecord;
class GameObject;
class Scene;
}  // namespace engine

namespace Battle {

// What the player and the bots show when they come back after a death: the "RespawnFX"
// burst of the "FX" pool where they return, and the ring of their shield.

// The effect "RespawnFX" of the pool "FX" at `at`, turned -90 degrees about x, played and
// given back to its pool after 1 s. Nothing when the pool has no such effect.
void PlayRespawnEffect(const glm::vec3& at);

// The shield ring under `root`, hidden, from the fields of `shield` (offset, diameter,
// outline, color, layer).
engine::GameObject& BuildShield(engine::Scene& scene, engine::GameObject& root,
                                const engine::ContentRecord& shield);

}  // namespace Battle
