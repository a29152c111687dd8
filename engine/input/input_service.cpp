/*
 * Runs the optional SDL pump ahead of Input::beginFrame, so events read now already count in this
 * frame.
 */
#include "engine/input/input_service.hpp"

#include "engine/input/input.hpp"
#include "engine/input/sdl/sdl_event_pump.hpp"

namespace engine {

InputService::InputService(bool readWindowEvents) {
  if (readWindowEvents) pump_ = std::make_unique<SdlEventPump>();
}

// Defaulted here, where SdlEventPump is a complete type, as the unique_ptr needs to delete it.
InputService::~InputService() = default;

void InputService::pollEvents() {
  if (pump_) pump_->pump();
  Input::beginFrame();
}

}  // namespace engine
