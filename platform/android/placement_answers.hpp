#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/android/answer_thread.hpp"

namespace platform::android {

// Answers of an in-game ad SDK stand-in: each runs on the main thread once its delay has
// passed on the engine's real-time clock (waited on a thread of its own, then handed to the
// main thread's inbox), unless the owner has gone or dropped its answers meanwhile. Main
// thread.
class PlacementAnswers {
 public:
  PlacementAnswers();
  ~PlacementAnswers();
  PlacementAnswers(const PlacementAnswers&) = delete;
  PlacementAnswers& operator=(const PlacementAnswers&) = delete;

  void later(std::chrono::milliseconds delay, std::function<void()> answer);
  // Every answer not yet run is dropped.
  void drop();

 private:
  // Shared with the answers in flight: the generation they were posted in.
  std::shared_ptr<unsigned> generation_;
  // Last: stopped and joined first.
  AnswerThread thread_;
};

}  // namespace platform::android
