/*
 * Runs posted answers on one worker thread from a map sorted by due time. post() starts the worker
 * when there is none and wakes it; run() sleeps until the earliest entry is due and signals idle
 * once nothing is left. After stop() has joined the worker, a later post() can start a new one.
 */
#include "platform/android/answer_thread.hpp"

#include <exception>

#include "engine/core/log.hpp"

namespace platform::android {

AnswerThread::~AnswerThread() {
  stop();
}

void AnswerThread::post(std::chrono::milliseconds delay, std::function<void()> answer) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  pending_.emplace(Clock::now() + delay, std::move(answer));
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  wake_.notify_all();
}

void AnswerThread::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (pending_.empty() && !running_); });
}

void AnswerThread::stop() {
  std::thread worker;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.clear();
    // Taken out under the lock but joined without it: run() needs the mutex to see stopping_ and
    // leave.
    worker = std::move(thread_);
  }
  wake_.notify_all();
  idle_.notify_all();
  if (worker.joinable()) worker.join();
  std::lock_guard lock(mutex_);
  stopping_ = false;
}

void AnswerThread::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (pending_.empty()) {
      idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      continue;
    }
    auto first = pending_.begin();
    // A copy: a stop may drop the entry while this waits.
    const Clock::time_point due = first->first;
    if (Clock::now() < due) {
      // A new entry or a stop can end this wait early, so the loop looks at the front entry again.
      wake_.wait_until(lock, due);
      continue;
    }
    std::function<void()> answer = std::move(first->second);
    pending_.erase(first);
    running_ = true;
    lock.unlock();
    try {
      answer();
    } catch (const std::exception& e) {
      engine::logError(std::string("android: an answer of the helper library failed: ") + e.what());
    }
    lock.lock();
    running_ = false;
    if (pending_.empty()) idle_.notify_all();
  }
}

}  // namespace platform::android
