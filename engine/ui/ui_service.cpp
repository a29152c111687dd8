/*
 * Copies the input's touches into pointer samples once a frame and routes them through the current
 * scene, or does nothing without an engine.
 */
#include "engine/ui/ui_service.hpp"

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace engine {

void UiService::pollEvents() {
  if (!Engine::exists()) return;
  std::vector<UiPointerSample> samples;
  for (const Touch& t : Input::touches()) {
    // An ended touch is still passed on, with held false, because the router takes a missing
    // pointer as lost and sends no click.
    samples.push_back(UiPointerSample{.id = t.id,
                                      .position = t.position,
                                      .held = !t.ended,
                                      .pressed = t.began,
                                      .released = t.ended});
  }
  router_.route(Engine::current().scene(), samples);
}

}  // namespace engine
