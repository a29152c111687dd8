#pragma once

// The builders behind LevelPieces, one per kind; each takes the kind's content with the
// placement's overrides already applied and builds the piece at the parent's origin.

namespace engine {
class ContentRecord;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

namespace level_pieces {

using PieceBuilder = engine::GameObject* (*)(engine::Scene&, engine::Transform* parent,
                                             const engine::ContentRecord& content);

engine::GameObject* BuildElectricDoor(engine::Scene&, engine::Transform*,
                                      const engine::ContentRecord&);
engine::GameObject* BuildSpikeTrap(engine::Scene&, engine::Transform*,
                                   const engine::ContentRecord&);
engine::GameObject* BuildSawTrap(engine::Scene&, engine::Transform*, const engine::ContentRecord&);
engine::GameObject* BuildLava(engine::Scene&, engine::Transform*, const engine::ContentRecord&);
engine::GameObject* BuildFireDeath(engine::Scene&, engine::Transform*,
                                   const engine::ContentRecord&);
engine::GameObject* BuildGroundItem(engine::Scene&, engine::Transform*,
                                    const engine::ContentRecord&);
engine::GameObject* BuildGroundChest(engine::Scene&, engine::Transform*,
                                     const engine::ContentRecord&);
engine::GameObject* BuildCoin(engine::Scene&, engine::Transform*, const engine::ContentRecord&);

// A trigger on the "Hazard" layer from {"kind": "box" | "circle", "size", "radius",
// "offset"}, on `object`.
void AddHazardTrigger(engine::GameObject& object, const engine::ContentRecord& shape);

}  // namespace level_pieces
}  // namespace Battle
