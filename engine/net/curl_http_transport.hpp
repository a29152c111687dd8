#pragma once

#include <memory>

#include "engine/net/http_transport.hpp"

namespace engine {

// Web requests over libcurl on a worker thread of its own; `finished` runs on that thread.
// Redirects are followed; a time-out is libcurl's own, on the wall clock. Destroying the
// transport gives up what is in flight without calling back, and returns once the worker
// has stopped. start and cancel may be called from any thread.
class CurlHttpTransport final : public HttpTransport {
 public:
  CurlHttpTransport();
  ~CurlHttpTransport() override;

  void start(HttpTransferId id, HttpRequest request, Finished finished) override;
  void cancel(HttpTransferId id) override;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
