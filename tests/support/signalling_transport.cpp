#include "tests/support/signalling_transport.hpp"

#include <chrono>
#include <utility>

namespace testing_support {

void SignallingTransport::start(engine::HttpTransferId id, engine::HttpRequest request,
                                Finished finished) {
  curl_.start(id, std::move(request), [this, finished](engine::HttpResponse r) {
    finished(std::move(r));
    std::lock_guard lock(mutex_);
    ++count_;
    changed_.notify_all();
  });
}

void SignallingTransport::cancel(engine::HttpTransferId id) {
  curl_.cancel(id);
}

bool SignallingTransport::waitForAnswers(int count) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return count_ >= count; });
}

int SignallingTransport::answers() const {
  std::lock_guard lock(mutex_);
  return count_;
}

}  // namespace testing_support
