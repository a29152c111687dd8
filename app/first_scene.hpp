#pragma once

namespace engine {
class Scene;
}

namespace app {

// The scene the game starts in: the main camera and, for now, the player in the arena.
void buildFirstScene(engine::Scene& scene);

}  // namespace app
