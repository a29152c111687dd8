#pragma once

#include <memory>

#include "engine/net/http_transport.hpp"

namespace engine {

namespace detail {
class HttpCalls;
}

// A request in flight, as its sender holds it. Cancelling or dropping it gives the request up:
// its callback never runs and the transfer stops. Once the engine's HTTP service is gone the
// handle is stale and does nothing. Main thread.
class HttpCall {
 public:
  HttpCall() = default;
  HttpCall(std::weak_ptr<detail::HttpCalls> calls, HttpTransferId id);
  HttpCall(HttpCall&& other) noexcept;
  HttpCall& operator=(HttpCall&& other) noexcept;
  HttpCall(const HttpCall&) = delete;
  HttpCall& operator=(const HttpCall&) = delete;
  ~HttpCall();

  void cancel();
  // Sent and not yet answered, cancelled or dropped with its service.
  bool pending() const;

 private:
  std::weak_ptr<detail::HttpCalls> calls_;
  HttpTransferId id_ = 0;
};

}  // namespace engine
