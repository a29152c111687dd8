#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <thread>

#include "engine/core/real_time_waiter.hpp"

namespace platform::android {

// The helper library's own thread: runs each answer once its delay has passed on the
// engine's real-time clock (the wall in a window, the frames headless: see RealTimeWaiter),
// in order of due time, outside the lock. Started with the first answer; stopped and joined
// on destruction, dropping what was not due yet.
class AnswerThread {
 public:
  AnswerThread() = default;
  AnswerThread(const AnswerThread&) = delete;
  AnswerThread& operator=(const AnswerThread&) = delete;
  ~AnswerThread();

  // Any thread but the answer thread.
  void post(std::chrono::milliseconds delay, std::function<void()> answer);
  // Drops the pending answers and joins the thread.
  void stop();

 private:
  void run();

  engine::RealTimeWaiter waiter_;
  // Due readings of the real-time clock, ms. Guarded by waiter_.mutex(), as the rest.
  std::multimap<std::int64_t, std::function<void()>> pending_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform::android
