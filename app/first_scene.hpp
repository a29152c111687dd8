#pragma once

namespace engine {
class Scene;
}

namespace app {

// The scene the game starts in: for now only the main camera.
void buildFirstScene(engine::Scene& scene);

}  // namespace app
