#include "engine/host/services.hpp"

#include "engine/core/engine.hpp"

namespace engine {

void installServices(Engine& engine, const ServiceOptions& options) {
  (void)engine;
  (void)options;
}

}  // namespace engine
