#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform::android {

// The helper library's own thread: runs each answer once its delay (real time, monotonic)
// has passed, in order of due time, outside the lock. Started with the first answer; stopped
// and joined on destruction, dropping what was not due yet.
class AnswerThread {
 public:
  using Clock = std::chrono::steady_clock;

  AnswerThread() = default;
  AnswerThread(const AnswerThread&) = delete;
  AnswerThread& operator=(const AnswerThread&) = delete;
  ~AnswerThread();

  // Any thread.
  void post(std::chrono::milliseconds delay, std::function<void()> answer);
  // Blocks until nothing posted is waiting or running. Not from the answer thread.
  void waitIdle();
  // Drops the pending answers and joins the thread.
  void stop();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::multimap<Clock::time_point, std::function<void()>> pending_;  // guarded by mutex_
  bool running_ = false;                                             // guarded by mutex_
  bool stopping_ = false;                                            // guarded by mutex_
  std::thread thread_;                                               // guarded by mutex_
};

}  // namespace platform::android
