#include "platform/android/answer_thread.hpp"

#include <exception>
#include <mutex>

#include "engine/core/log.hpp"
#include "engine/core/monotonic_clock.hpp"

namespace platform::android {

AnswerThread::~AnswerThread() {
  stop();
}

void AnswerThread::post(std::chrono::milliseconds delay, std::function<void()> answer) {
  {
    std::lock_guard lock(waiter_.mutex());
    if (stopping_) return;
    pending_.emplace(engine::MonotonicClock::now() + delay.count(), std::move(answer));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  waiter_.wake();
}

void AnswerThread::stop() {
  std::thread worker;
  {
    std::lock_guard lock(waiter_.mutex());
    stopping_ = true;
    pending_.clear();
    worker = std::move(thread_);
  }
  waiter_.wake();
  if (worker.joinable()) worker.join();
  std::lock_guard lock(waiter_.mutex());
  stopping_ = false;
  waiter_.rest();
}

void AnswerThread::run() {
  std::unique_lock lock(waiter_.mutex());
  while (!stopping_) {
    if (pending_.empty()) {
      waiter_.waitUntil(lock, std::nullopt, [this] { return stopping_ || !pending_.empty(); });
      continue;
    }
    // A copy: a stop may drop the entry while this waits.
    const std::int64_t due = pending_.begin()->first;
    if (engine::MonotonicClock::now() < due) {
      // An earlier answer posted meanwhile ends the sleep too.
      waiter_.waitUntil(lock, due, [this, due] {
        return stopping_ || pending_.empty() || pending_.begin()->first < due;
      });
      continue;
    }
    auto first = pending_.begin();
    std::function<void()> answer = std::move(first->second);
    pending_.erase(first);
    lock.unlock();
    try {
      answer();
    } catch (const std::exception& e) {
      engine::logError(std::string("android: an answer of the helper library failed: ") + e.what());
    }
    lock.lock();
  }
}

}  // namespace platform::android
