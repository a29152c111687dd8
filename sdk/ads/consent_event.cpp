#include "sdk/ads/consent_event.hpp"

engine::EventToken ConsentEvent::subscribe(Handler handler) {
  std::unique_lock lock(mutex_);
  const engine::EventToken token = ++lastToken_;
  listeners_.emplace_back(token, handler);
  if (last_ && handler) pending_.push_back({*last_, {std::move(handler)}});
  deliver(lock);
  return token;
}

void ConsentEvent::unsubscribe(engine::EventToken token) {
  std::lock_guard lock(mutex_);
  std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void ConsentEvent::raise(int state, std::string detail) {
  std::unique_lock lock(mutex_);
  last_ = Answer{state, detail};
  Delivery delivery{{state, std::move(detail)}, {}};
  for (const auto& [token, handler] : listeners_) {
    if (handler) delivery.to.push_back(handler);
  }
  pending_.push_back(std::move(delivery));
  deliver(lock);
}

void ConsentEvent::deliver(std::unique_lock<std::mutex>& lock) {
  if (delivering_) return;
  delivering_ = true;
  while (!pending_.empty()) {
    Delivery delivery = std::move(pending_.front());
    pending_.pop_front();
    lock.unlock();
    for (const Handler& handler : delivery.to) {
      handler(delivery.answer.state, delivery.answer.detail);
    }
    lock.lock();
  }
  delivering_ = false;
}

std::optional<ConsentEvent::Answer> ConsentEvent::last() const {
  std::lock_guard lock(mutex_);
  return last_;
}

bool ConsentEvent::empty() const {
  std::lock_guard lock(mutex_);
  return listeners_.empty();
}

void ConsentEvent::clear() {
  std::lock_guard lock(mutex_);
  listeners_.clear();
  last_.reset();
  pending_.clear();
}
