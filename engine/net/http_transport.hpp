#pragma once

#include <cstdint>
#include <functional>

#include "engine/net/http_request.hpp"
#include "engine/net/http_response.hpp"

namespace engine {

using HttpTransferId = std::uint64_t;

// Where web requests go: libcurl on a worker thread in the game, a scripted fake in tests.
// The engine's HttpService is its only caller, on the main thread; game and SDK code send
// through the service, never to a transport.
class HttpTransport {
 public:
  // The outcome of one transfer. Runs on whatever thread the transport finishes on (the
  // worker for libcurl), so it must only hand the response over, never touch the scene.
  using Finished = std::function<void(HttpResponse)>;

  virtual ~HttpTransport() = default;

  // Starts a transfer under a fresh id and returns at once. `finished` is called once (it
  // may be from inside start); not at all once the transport is destroyed, and perhaps not
  // after cancel.
  virtual void start(HttpTransferId id, HttpRequest request, Finished finished) = 0;
  // Gives up on a transfer; an unknown or finished id is ignored. A `finished` already on its
  // way may still arrive, so the caller drops what it no longer waits for.
  virtual void cancel(HttpTransferId id) = 0;
};

}  // namespace engine
