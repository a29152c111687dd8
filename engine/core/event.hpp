#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

// A static event: subscribe gives a token, unsubscribe takes it back, raise calls every
// handler in order of subscription. Handlers may subscribe or unsubscribe while it is raised;
// the change applies from the next raise. Main thread only; see SyncEvent for other threads.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken subscribe(Handler handler) {
    EventToken token = ++lastToken_;
    handlers_.emplace_back(token, std::move(handler));
    return token;
  }

  void unsubscribe(EventToken token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
  }

  void raise(Args... args) const {
    auto snapshot = handlers_;
    for (auto& [token, handler] : snapshot) {
      if (handler) handler(args...);
    }
  }

  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }
  void clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<EventToken, Handler>> handlers_;
  EventToken lastToken_ = 0;
};

// The same contract, safe to subscribe to, test and raise from any thread. Handlers run on
// the raising thread, outside the lock.
template <class... Args>
class SyncEvent {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    return event_.subscribe(std::move(handler));
  }

  void unsubscribe(EventToken token) {
    std::lock_guard lock(mutex_);
    event_.unsubscribe(token);
  }

  void raise(Args... args) const {
    Event<Args...> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = event_;
    }
    snapshot.raise(args...);
  }

  bool empty() const {
    std::lock_guard lock(mutex_);
    return event_.empty();
  }

  void clear() {
    std::lock_guard lock(mutex_);
    event_.clear();
  }

 private:
  mutable std::mutex mutex_;
  Event<Args...> event_;  // guarded by mutex_
};

}  // namespace engine
