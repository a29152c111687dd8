#include "platform/android/placement_answers.hpp"

#include <utility>

#include "engine/core/main_thread_inbox.hpp"

namespace platform::android {

PlacementAnswers::PlacementAnswers() : generation_(std::make_shared<unsigned>(0)) {}

PlacementAnswers::~PlacementAnswers() {
  thread_.stop();
}

void PlacementAnswers::later(std::chrono::milliseconds delay, std::function<void()> answer) {
  std::weak_ptr<unsigned> generation = generation_;
  const unsigned posted = *generation_;
  // The generation is read and compared on the main thread only.
  auto deliver = [generation, posted, answer = std::move(answer)] {
    const std::shared_ptr<unsigned> live = generation.lock();
    if (live && *live == posted) answer();
  };
  thread_.post(delay, [deliver = std::move(deliver)] { engine::MainThreadInbox::post(deliver); });
}

void PlacementAnswers::drop() {
  ++*generation_;
}

}  // namespace platform::android
