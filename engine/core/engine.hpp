#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine_service.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/service_slots.hpp"
#include "engine/core/time.hpp"

namespace engine {

struct EngineOptions {
  bool headless = true;
  // Where stored state and files live; must exist or be creatable.
  std::filesystem::path dataPath;
  std::uint64_t seed = 0;
};

// The frame loop. One engine runs at a time; it owns the scene, the scheduler and the
// services. Everything here is main-thread only.
//
// One frame, in order: platform events, messages and the main-thread inbox; pending starts;
// fixed steps (every fixedUpdate, the physics step, triggers) until the accumulated scaled
// time is used up; every update; due deferred steps and delayed calls; tweens; animation;
// every lateUpdate; render; end-of-frame waits; removal of destroyed objects; a pending scene
// load; end of frame for the services (stored state is committed there).
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& current();
  static bool exists();

  const EngineOptions& options() const { return options_; }
  const std::filesystem::path& dataPath() const { return options_.dataPath; }
  Scene& scene() { return *scene_; }
  Scheduler& scheduler() { return scheduler_; }

  // Services take part in the frame in the order they were added.
  template <class T, class... Args>
  T& addService(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    services_.push_back(std::move(owned));
    slots_.put(ref);
    return ref;
  }
  // The service added as exactly type T (the first, when several were), or null.
  template <class T>
  T* service() const {
    return slots_.get<T>();
  }

  // Runs one frame that took `unscaledDelta` seconds of real time.
  void step(double unscaledDelta);

  // Replaces the scene (all but the kept objects) at the end of the current frame.
  void loadScene(std::function<void(Scene&)> builder);

  void setApplicationPaused(bool paused);
  void setApplicationFocused(bool focused);
  void reportLowMemory();
  // Tells components and services the application ends (stored state is saved). Once.
  void quit();
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  void runFixedSteps();

  EngineOptions options_;
  std::unique_ptr<Scene> scene_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<EngineService>> services_;
  ServiceSlots slots_;
  std::function<void(Scene&)> pendingLoad_;
  double fixedAccumulator_ = 0.0;
  bool quitRequested_ = false;
  bool quitDone_ = false;
};

}  // namespace engine
