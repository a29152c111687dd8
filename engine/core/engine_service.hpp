#pragma once

namespace engine {

// An engine subsystem (physics, tweens, animation, rendering, input, storage) that takes part
// in the frame. Each hook is called on the main thread at its place in Engine::step, and
// does nothing here: a service overrides the phases it takes part in.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Start of the frame, before messages and the inbox: read platform events here.
  virtual void pollEvents() {}
  // One fixed step, after every component's fixedUpdate.
  virtual void fixedStep(double /*fixedDelta*/) {}
  // After the fixed step: deliver contacts and triggers.
  virtual void afterFixedStep() {}
  // After the deferred steps.
  virtual void tweens(double /*delta*/, double /*unscaledDelta*/) {}
  virtual void animate(double /*delta*/) {}
  // After every lateUpdate.
  virtual void render() {}
  // Last thing in the frame, after destroyed objects were removed: commit stored state.
  virtual void endFrame() {}
  virtual void applicationPause(bool /*paused*/) {}
  virtual void lowMemory() {}
  virtual void quit() {}
};

}  // namespace engine
