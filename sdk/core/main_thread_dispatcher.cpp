#include "sdk/core/main_thread_dispatcher.hpp"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"

namespace rodove::sdk {
namespace {

// One queued item: starts its routine on the dispatcher that drains it.
using QueuedStart = std::function<void(MainThreadDispatcher&)>;

struct Shared {
  // Re-entrant so that work run by the drain may enqueue more work on the main thread.
  std::recursive_mutex lock;
  std::deque<QueuedStart> queue;  // guarded by lock
  std::atomic<MainThreadDispatcher*> instance{nullptr};
};

Shared& shared() {
  static Shared state;
  static const bool registered = engine::Statics::onReset([] {
    std::deque<QueuedStart> dropped;
    {
      std::lock_guard guard(state.lock);
      dropped.swap(state.queue);
    }
    state.instance = nullptr;
  });
  (void)registered;
  return state;
}

// The action runs when the routine is started, and the routine ends one frame later.
engine::Routine runOnce(std::function<void()> action) {
  action();
  co_await engine::nextFrame();
}

void append(QueuedStart item) {
  Shared& s = shared();
  std::lock_guard guard(s.lock);
  s.queue.push_back(std::move(item));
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
  append([owned](MainThreadDispatcher& drainer) { drainer.startRoutine(std::move(*owned)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  append([action = std::move(action)](MainThreadDispatcher& drainer) mutable {
    drainer.startRoutine(runOnce(std::move(action)));
  });
}

void MainThreadDispatcher::awake() {
  MainThreadDispatcher* none = nullptr;
  shared().instance.compare_exchange_strong(none, this);
}

void MainThreadDispatcher::update() {
  drain();
}

void MainThreadDispatcher::onDestroy() {
  unregister();
}

void MainThreadDispatcher::drain() {
  Shared& s = shared();
  std::lock_guard guard(s.lock);
  while (!s.queue.empty()) {
    QueuedStart item = std::move(s.queue.front());
    s.queue.pop_front();
    item(*this);
  }
}

void MainThreadDispatcher::unregister() {
  MainThreadDispatcher* self = this;
  shared().instance.compare_exchange_strong(self, nullptr);
}

}  // namespace rodove::sdk
