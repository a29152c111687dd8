#include "sdk/ads/ads_process_cb.hpp"

#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "sdk/core/sdk_util.hpp"

namespace {

// One queued item with its links. Made by the thread that adds it (outside the lock), owned
// by the queue's list while queued, freed by the drain after its action has run.
struct Node {
  Node(std::function<void()> action, float seconds) : item(std::move(action), seconds) {}

  AdsCBPro item;
  Node* next = nullptr;
  // While a drain holds the node: the item that stood before it in the queue and is still
  // there (null for the front), so the node can go back to its place.
  Node* anchor = nullptr;
};

bool isDue(const AdsCBPro& item, std::int64_t now) {
  return item.timeDelay == 0 || now - item.tAddCb >= item.timeDelay;
}

// Puts taken-out items (in queue order) back where they stood: each after its anchor, or
// after the one put back just before it when both had the same anchor. Under the lock.
void putBack(Node*& head, Node*& tail, std::size_t& delayedCount, Node* items) {
  Node* lastAnchor = nullptr;
  Node* lastPlaced = nullptr;
  while (items) {
    Node* node = items;
    items = items->next;
    Node* after = lastPlaced && node->anchor == lastAnchor ? lastPlaced : node->anchor;
    Node*& link = after ? after->next : head;
    node->next = link;
    link = node;
    if (tail == after) tail = node;
    if (node->item.timeDelay != 0) ++delayedCount;
    lastAnchor = node->anchor;
    lastPlaced = node;
  }
}

// A run of due items taken out of the queue, in queue order, linked through `next`.
struct Batch {
  Node* first = nullptr;
  // Every item of the rest of the queue was taken: all stood after the same item, and their
  // anchors are only filled in when some have to go back.
  bool wholeRest = false;
};

// Under the lock: takes every due item from the walk's position (after `kept`) to the end.
// `kept` moves to the last item passed over as not due.
Batch takeDue(Node*& head, Node*& tail, std::size_t& delayedCount, Node*& kept, std::int64_t now) {
  Batch batch;
  Node*& from = kept ? kept->next : head;
  if (delayedCount == 0) {
    // Nothing delayed is queued, so all of it is due: take it in one piece.
    batch.first = from;
    batch.wholeRest = true;
    from = nullptr;
    if (batch.first) tail = kept;
    return batch;
  }
  Node** batchEnd = &batch.first;
  for (Node* node = from; node;) {
    Node* next = node->next;
    if (isDue(node->item, now)) {
      (kept ? kept->next : head) = next;
      if (tail == node) tail = kept;
      if (node->item.timeDelay != 0) --delayedCount;
      node->anchor = kept;
      node->next = nullptr;
      *batchEnd = node;
      batchEnd = &node->next;
    } else {
      kept = node;
    }
    node = next;
  }
  return batch;
}

// Frees a chain of nodes linked through `next`, one at a time (no recursion however long).
void freeChain(Node* node) {
  while (node) {
    std::unique_ptr<Node> owned(node);
    node = node->next;
  }
}

}  // namespace

// Items in order of adding, as a singly linked list through their nodes. Only a drain
// (main thread) takes items out, so the items a drain passes over stay put while it runs
// actions outside the lock. Each node is made and filled before the lock is taken, so the
// lock covers only the two links of an add.
struct AdsProcessCB::ExecutionQueue {
  std::mutex queueLock;
  Node* head = nullptr;  // guarded by queueLock; owns the list
  Node* tail = nullptr;  // guarded by queueLock
  // Guarded by queueLock: queued items with a delay. While there are none, every item is
  // due and a drain takes the whole rest of the queue at once.
  std::size_t delayedCount = 0;
};

std::atomic<AdsProcessCB*> AdsProcessCB::_instance{nullptr};

AdsProcessCB::ExecutionQueue& AdsProcessCB::executionQueue() {
  static ExecutionQueue queue;
  static const bool registered = engine::Statics::onReset(&AdsProcessCB::resetStatics);
  (void)registered;
  return queue;
}

// Runs when an engine shuts down, so never while a drain holds nodes.
void AdsProcessCB::resetStatics() {
  ExecutionQueue& queue = executionQueue();
  Node* dropped = nullptr;
  {
    std::lock_guard lock(queue.queueLock);
    dropped = queue.head;
    queue.head = queue.tail = nullptr;
    queue.delayedCount = 0;
  }
  _instance.store(nullptr);
  // The dropped actions' captures are released outside the lock, in case one of them adds
  // to the queue as it goes.
  freeChain(dropped);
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

void AdsProcessCB::Enqueue(std::function<void()> action) {
  Enqueue(std::move(action), 0.0f);
}

void AdsProcessCB::Enqueue(std::function<void()> action, float seconds) {
  // Made before taking the lock: reading the clock and filling the node need no lock.
  auto node = std::make_unique<Node>(std::move(action), seconds);
  const bool delayed = node->item.timeDelay != 0;
  ExecutionQueue& queue = executionQueue();
  std::lock_guard lock(queue.queueLock);
  if (delayed) ++queue.delayedCount;
  Node* added = node.release();  // the list owns it from here
  (queue.tail ? queue.tail->next : queue.head) = added;
  queue.tail = added;
}

AdsProcessCB::~AdsProcessCB() {
  // A component freed without its onDestroy (never awoken) cannot be registered, but a
  // registration must never outlive its object.
  AdsProcessCB* self = this;
  _instance.compare_exchange_strong(self, nullptr);
}

void AdsProcessCB::awake() {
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
  ExecutionQueue& queue = executionQueue();
  {
    std::lock_guard lock(queue.queueLock);
    if (!queue.head) return;
  }
  // Read outside the queue's lock: the clock has a lock of its own.
  tcurr = rodove::sdk::SdkUtil::CurrentTimeMilis();
  Node* kept = nullptr;  // the last item of this pass that was not due
  Batch batch;
  {
    std::lock_guard lock(queue.queueLock);
    batch = takeDue(queue.head, queue.tail, queue.delayedCount, kept, tcurr);
  }
  while (batch.first) {
    // Each item is out of the queue before its action runs. An action that throws ends the
    // pass; the items after it go back to wait for the next frame.
    Node* rest = nullptr;
    bool threw = false;
    for (Node* node = batch.first; node && !threw; node = node->next) {
      std::function<void()> action = std::move(node->item.cb);
      node->item.cb = nullptr;
      if (!action) continue;
      try {
        action();
      } catch (const std::exception& e) {
        engine::logError(std::string("mysdk: ex=") + e.what());
        threw = true;
      } catch (...) {
        engine::logError("mysdk: ex=unknown exception");
        threw = true;
      }
      if (threw) {
        rest = node->next;
        node->next = nullptr;
      }
    }
    freeChain(batch.first);
    if (threw && batch.wholeRest) {
      for (Node* node = rest; node; node = node->next) node->anchor = kept;
    }

    std::lock_guard lock(queue.queueLock);
    if (threw) {
      putBack(queue.head, queue.tail, queue.delayedCount, rest);
      return;
    }
    batch = takeDue(queue.head, queue.tail, queue.delayedCount, kept, tcurr);
  }
}
