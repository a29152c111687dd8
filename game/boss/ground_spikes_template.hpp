#pragma once

namespace engine {
class ContentRecord;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

class GroundSpikes;

// A row of ground spikes under `parent`, resting (every spike hidden), from a boss file's
// record: "count" spikes, the first "first" from the row's origin and each next one
// "spacing" farther along +x; each spike's "hitbox" ({"size", "offset"}, a trigger on the
// "Hazard" layer whose bounds the spike searches each physics step), what it hurts
// ("layerContact"), its "activeSound" and its look ("shapes", as the hazards'); the row's
// "effect" (particle settings) plays along it as it erupts. Main thread.
GroundSpikes& BuildGroundSpikes(engine::Scene& scene, engine::Transform& parent,
                                const engine::ContentRecord& data);

}  // namespace Battle
