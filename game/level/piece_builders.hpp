#pragma once

// The builders behind LevelPieces, one per kind; each takes the kind's content with the
// placement's overrides already applied and builds the piece at the parent's origin.

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

class TemplateData;

namespace level_pieces {

using PieceBuilder = engine::GameObject* (*)(engine::Scene&, engine::Transform* parent,
                                             const TemplateData& content);

engine::GameObject* BuildElectricDoor(engine::Scene&, engine::Transform*, const TemplateData&);
engine::GameObject* BuildSpikeTrap(engine::Scene&, engine::Transform*, const TemplateData&);
engine::GameObject* BuildSawTrap(engine::Scene&, engine::Transform*, const TemplateData&);
engine::GameObject* BuildLava(engine::Scene&, engine::Transform*, const TemplateData&);
engine::GameObject* BuildFireDeath(engine::Scene&, engine::Transform*, const TemplateData&);
engine::GameObject* BuildGroundItem(engine::Scene&, engine::Transform*, const TemplateData&);
engine::GameObject* BuildGroundChest(engine::Scene&, engine::Transform*, const TemplateData&);
engine::GameObject* BuildCoin(engine::Scene&, engine::Transform*, const TemplateData&);

// A trigger on the "Hazard" layer from {"kind": "box" | "circle", "size", "radius",
// "offset"}, on `object`.
void AddHazardTrigger(engine::GameObject& object, const TemplateData& shape);

}  // namespace level_pieces
}  // namespace Battle
