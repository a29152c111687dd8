#pragma once

namespace engine {
class Scene;
}

namespace rodove::sdk {

// Creates the analytics layer's scene objects, each kept across scene loads: the hub
// (DUViviriv), the attribution helper, the attribution-analytics record, the analytics
// counters and the social-network shell. The application's first scene calls it once.
void createAnalyticsObjects(engine::Scene& scene);

}  // namespace rodove::sdk
