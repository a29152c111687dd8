#pragma once

#include "engine/core/engine_service.hpp"
#include "engine/ui/ui_pointer_router.hpp"

namespace engine {

// Hands the frame's fingers (the mouse is finger 0) to the UI, at the start of the frame
// right after the input service has read them, so widgets hear the pointer before any fixed
// step or update. Drawing is done by the canvases themselves. Main thread.
class UiService final : public EngineService {
 public:
  void pollEvents() override;
  void quit() override { router_.clear(); }

 private:
  UiPointerRouter router_;
};

}  // namespace engine
