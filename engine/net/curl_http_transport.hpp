#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/http_transport.hpp"

namespace engine {

// Web requests over libcurl on a worker thread of its own; `finished` runs on that thread.
// Redirects are followed, at most kMaxRedirects of them; an answer whose body would pass
// kMaxResponseBytes fails instead of filling memory. Certificates are always checked. A
// time-out is libcurl's own, on the wall clock. Destroying the
// transport gives up what is in flight without calling back, and returns once the worker
// has stopped. start and cancel may be called from any thread.
class CurlHttpTransport final : public HttpTransport {
 public:
  // More hops than this fail as a connection error (a loop of redirects ends).
  static constexpr long kMaxRedirects = 10;
  // 8 MiB: far above the largest picture or list the SDK fetches. A longer answer fails as a
  // connection error and its body is dropped.
  static constexpr std::size_t kMaxResponseBytes = 8u * 1024u * 1024u;

  CurlHttpTransport();
  ~CurlHttpTransport() override;

  void start(HttpTransferId id, HttpRequest request, Finished finished) override;
  void cancel(HttpTransferId id) override;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
