#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// Runs work handed over from other threads (task results, native answers) or that must wait
// (a delayed resource change) on the main thread. Any thread may enqueue; each dispatcher
// drains the one shared queue in its update. The queue lives for the whole run, so work
// queued before any dispatcher exists runs at the first drain.
//
// The queue is an engine::DelayedQueue whose items are all due at once: its lock is held only
// to link an item in and to take items out, so producers on other threads never wait on the
// work being run. Work queued during a drain (from the main thread or another) runs in the
// same pass. An action that throws is logged ("mysdk: ex=" and its text) and the drain goes
// on with the next.
class MainThreadDispatcher final : public engine::Component {
 public:
  // The name of the object CreateInScene makes.
  static constexpr const char* kObjectName = "MainThreadDispatcher";

  ~MainThreadDispatcher() override;

  // Makes the dispatcher on an object kept across scene loads; the application's first scene
  // calls it so that producers never meet a missing dispatcher. Returns the registered one
  // when a dispatcher already exists. Main thread.
  static MainThreadDispatcher& CreateInScene(engine::Scene& scene);

  // A dispatcher is registered. Any thread.
  static bool Exists();
  // The registered dispatcher; throws std::runtime_error when none is. Any thread.
  static MainThreadDispatcher& Instance();

  // Queues the start of `routine` on the dispatcher that drains it. Any thread: it only
  // appends under the lock, the scene is touched by the drain.
  static void Enqueue(engine::Routine routine);
  // Queues `action` to run once, inside a routine that ends one frame later. Any thread.
  static void Enqueue(std::function<void()> action);

 protected:
  // The first dispatcher created registers itself; a later one does not replace it.
  void awake() override;
  void update() override;
  // Clears the registration so nobody is handed a dispatcher that is gone.
  void onDestroy() override;

 private:
  void drain();
  void unregister();
};

}  // namespace rodove::sdk
