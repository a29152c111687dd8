#pragma once

#include <memory>

#include "engine/core/engine_service.hpp"

namespace engine {

class SdlEventPump;

// Starts each frame's input: reads the window's events (when there is a window) into the
// input queue, then applies the queue (see Input). Add it first, so input is ready before
// anything else of the frame runs.
class InputService final : public EngineService {
 public:
  // `readWindowEvents`: poll SDL's event queue each frame (a window is open). Headless runs
  // only see injected input.
  explicit InputService(bool readWindowEvents);
  ~InputService() override;

  void pollEvents() override;

 private:
  std::unique_ptr<SdlEventPump> pump_;
};

}  // namespace engine
