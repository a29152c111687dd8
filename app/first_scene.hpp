#pragma once

namespace engine {
class Scene;
}

namespace app {

// The scene the game starts in: the main camera, the SDK's main-thread objects and the game,
// which opens on the menu.
void buildFirstScene(engine::Scene& scene);

}  // namespace app
