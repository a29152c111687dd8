#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/delayed_queue.hpp"
#include "sdk/ads/ads_cb_pro.hpp"

namespace engine {
class Scene;
}

// The ads subsystem's main-thread queue: any thread adds an action, optionally delayed, and
// the main thread runs every due action once per frame. It is also the subsystem's timer
// for short delays. The queue itself is process-wide and exists before any component; the
// component drains it each frame and is what Instance() hands out.
//
// The queue is an engine::DelayedQueue: its lock is held only to link an item in and to take
// items out, actions run outside it on the main thread, and delays are measured on the
// monotonic clock, so setting the wall clock back cannot stall a delayed item. An item is
// one allocation, made by the adding thread before it takes the lock.
class AdsProcessCB : public engine::Component {
 public:
  // The name of the object CreateInScene makes.
  static constexpr const char* kObjectName = "AdsProcessCB";

  // The registered component. Any thread. Throws std::runtime_error when the scene has none
  // (never created, or destroyed): callers take it before adding, so a missing queue object
  // shows up at the caller.
  static AdsProcessCB& Instance();
  // True while a registered component exists. Any thread.
  static bool Exists();
  // Makes the queue on an object kept across scene loads; the application's first scene
  // calls it beside the main-thread dispatcher, before anything can produce ad work. Returns
  // the registered one when it exists. Main thread.
  static AdsProcessCB& CreateInScene(engine::Scene& scene);

  // Add an action that runs at the next drain, or once `seconds` have passed (milliseconds,
  // truncated). Any thread. Static, so that adding through a reference taken just before
  // the component was destroyed touches nothing of it.
  static void Enqueue(std::function<void()> action);
  static void Enqueue(std::function<void()> action, float seconds);

  // UTC milliseconds read at the start of the current (or last) drain.
  std::int64_t tcurr = 0;
  std::int64_t timecall = 0;

  ~AdsProcessCB() override;

 protected:
  // Registers this component unless another one already is; a second one stays
  // unregistered and drains the same queue.
  void awake() override;
  // Each frame on the main thread: runs the due actions (see drain()).
  void update() override;
  // Drops the registration when this is the registered component, so Instance() and
  // Exists() no longer hand out a dead object.
  void onDestroy() override;

 private:
  // Walks the queue from the front once. An item is due when its delay is 0 or when at least
  // its delay has passed since its adding, by the time read at the start of the pass; a due
  // item is removed, then its action runs. Actions added during the pass land at the end and
  // are reached in the same pass; one added with a delay waits at least for the next frame.
  // An action that throws is logged ("mysdk: ex=" and its text) and ends the pass; the items
  // after it wait for the next.
  void drain();

  // The process-wide queue; its first use registers the reset of the queue and of the
  // registration, which the engine runs when it shuts down.
  static engine::DelayedQueue<AdsCBPro>& executionQueue();
  static void resetStatics();

  static std::atomic<AdsProcessCB*> _instance;
};
