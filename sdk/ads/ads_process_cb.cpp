/*
 * Carries callbacks from the threads that add them into the main thread's frame loop. Enqueue
 * wraps an action with its delay and puts it in a function-local static queue, which needs no
 * component to exist; a component's update then drains it. Actions added while there is no
 * component wait until one runs. The atomic pointer is only the registration: awake fills it if it
 * is empty, and onDestroy or the destructor empties it only if it names that same object.
 */
#include "sdk/ads/ads_process_cb.hpp"

#include <stdexcept>
#include <utility>

#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "sdk/core/sdk_util.hpp"

std::atomic<AdsProcessCB*> AdsProcessCB::_instance{nullptr};

engine::DelayedQueue<AdsCBPro>& AdsProcessCB::executionQueue() {
  static engine::DelayedQueue<AdsCBPro> queue("mysdk: ex=");
  static const bool registered = engine::Statics::onReset(&AdsProcessCB::resetStatics);
  (void)registered;
  return queue;
}

// Runs when an engine shuts down, so never during a drain.
void AdsProcessCB::resetStatics() {
  executionQueue().clear();
  _instance.store(nullptr);
}

AdsProcessCB& AdsProcessCB::Instance() {
  AdsProcessCB* instance = _instance.load();
  if (!instance) {
    throw std::runtime_error(
        "AdsProcessCB: the ads callback queue object is missing from the scene; add an "
        "AdsProcessCB component to a scene object");
  }
  return *instance;
}

bool AdsProcessCB::Exists() {
  return _instance.load() != nullptr;
}

AdsProcessCB& AdsProcessCB::CreateInScene(engine::Scene& scene) {
  if (AdsProcessCB* existing = _instance.load()) return *existing;
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<AdsProcessCB>();
}

void AdsProcessCB::Enqueue(std::function<void()> action) {
  Enqueue(std::move(action), 0.0f);
}

void AdsProcessCB::Enqueue(std::function<void()> action, float seconds) {
  AdsCBPro item(std::move(action), seconds);
  // Read before the item is moved: inside the call, the move and the read would have no guaranteed
  // order.
  const std::int64_t delay = item.timeDelay;
  executionQueue().add(std::move(item), delay);
}

AdsProcessCB::~AdsProcessCB() {
  // A component freed without its onDestroy (never awoken) cannot be registered, but a
  // registration must never outlive its object.
  AdsProcessCB* self = this;
  _instance.compare_exchange_strong(self, nullptr);
}

void AdsProcessCB::awake() {
  // Creates the queue, and with it the shutdown reset, even if nothing is ever enqueued.
  executionQueue();
  AdsProcessCB* none = nullptr;
  _instance.compare_exchange_strong(none, this);
}

void AdsProcessCB::onDestroy() {
  AdsProcessCB* self = this;
  _instance.compare_exchange_strong(self, nullptr);
}

void AdsProcessCB::update() {
  drain();
}

void AdsProcessCB::drain() {
  engine::DelayedQueue<AdsCBPro>& queue = executionQueue();
  if (queue.empty()) return;
  tcurr = rodove::sdk::SdkUtil::CurrentTimeMilis();
  queue.drain([](AdsCBPro& item) {
    if (item.cb) item.cb();
  });
}
