/*
 * Carries work from Enqueue to a dispatcher's update, where it is started as an engine routine.
 * Each item is a function that receives the dispatcher draining it, so it can be queued before one
 * exists. The queue and the instance pointer are shared statics that outlive a single dispatcher;
 * awake claims the pointer, and onDestroy or the destructor gives it up.
 */
#include "sdk/core/main_thread_dispatcher.hpp"

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/delayed_queue.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"

namespace rodove::sdk {
namespace {

constexpr const char* kErrorPrefix = "mysdk: ex=";

// One queued item: starts its routine on the dispatcher that drains it.
using QueuedStart = std::function<void(MainThreadDispatcher&)>;

struct Shared {
  engine::DelayedQueue<QueuedStart> queue{kErrorPrefix};
  std::atomic<MainThreadDispatcher*> instance{nullptr};
};

Shared& shared() {
  static Shared state;
  // The static initializer registers the reset hook once, on the first use of shared(). The hook
  // drops queued work that has not started.
  static const bool registered = engine::Statics::onReset([] {
    state.queue.clear();
    state.instance = nullptr;
  });
  (void)registered;
  return state;
}

// The action runs when the routine is started, and the routine ends one frame later. What it
// throws is the SDK's to log, as its other catches do.
engine::Routine runOnce(std::function<void()> action) {
  // The action is a by-value parameter, so it lives in the coroutine's frame and does not depend
  // on the queued lambda.
  try {
    action();
  } catch (const std::exception& e) {
    engine::logError(std::string(kErrorPrefix) + e.what());
  } catch (...) {
    engine::logError(std::string(kErrorPrefix) + "unknown exception");
  }
  co_await engine::nextFrame();
}

}  // namespace

MainThreadDispatcher::~MainThreadDispatcher() {
  unregister();
}

MainThreadDispatcher& MainThreadDispatcher::CreateInScene(engine::Scene& scene) {
  if (MainThreadDispatcher* existing = shared().instance.load()) return *existing;
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<MainThreadDispatcher>();
}

bool MainThreadDispatcher::Exists() {
  return shared().instance.load() != nullptr;
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  MainThreadDispatcher* dispatcher = shared().instance.load();
  if (!dispatcher) {
    throw std::runtime_error(
        "MainThreadDispatcher could not be found in the scene: make sure the first scene "
        "creates it (MainThreadDispatcher::CreateInScene)");
  }
  return *dispatcher;
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  // std::function needs a copyable target; the routine is handed over exactly once.
  auto owned = std::make_shared<engine::Routine>(std::move(routine));
  shared().queue.add(
      [owned](MainThreadDispatcher& drainer) { drainer.startRoutine(std::move(*owned)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  // mutable lets the lambda move its action out, so it can be started only once.
  shared().queue.add([action = std::move(action)](MainThreadDispatcher& drainer) mutable {
    drainer.startRoutine(runOnce(std::move(action)));
  });
}

void MainThreadDispatcher::awake() {
  MainThreadDispatcher* none = nullptr;
  // The exchange succeeds only on a null pointer: the first dispatcher to wake stays registered
  // and a later one leaves it in place.
  shared().instance.compare_exchange_strong(none, this);
}

void MainThreadDispatcher::update() {
  drain();
}

void MainThreadDispatcher::onDestroy() {
  unregister();
}

void MainThreadDispatcher::drain() {
  shared().queue.drain([this](QueuedStart& start) { start(*this); });
}

void MainThreadDispatcher::unregister() {
  // Clears the pointer only while it still names this object. A second dispatcher's end therefore
  // leaves the registered one alone, and the destructor may repeat the call after onDestroy.
  MainThreadDispatcher* self = this;
  shared().instance.compare_exchange_strong(self, nullptr);
}

}  // namespace rodove::sdk
