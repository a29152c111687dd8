#pragma once

#include <condition_variable>
#include <mutex>

#include "engine/net/curl_http_transport.hpp"

namespace testing_support {

// libcurl, telling the test each time an answer has been handed to the main thread, so a
// test waits on a latch for the worker and then steps the frame that delivers it.
class SignallingTransport final : public engine::HttpTransport {
 public:
  void start(engine::HttpTransferId id, engine::HttpRequest request, Finished finished) override;
  void cancel(engine::HttpTransferId id) override;

  // True once `count` answers in all have been handed over (bounded, so a broken transport
  // fails the test instead of hanging it).
  bool waitForAnswers(int count);
  int answers() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;  // guarded by mutex_
  // Last, so its worker has stopped before the counter goes.
  engine::CurlHttpTransport curl_;
};

}  // namespace testing_support
