#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/engine_service.hpp"
#include "engine/net/http_call.hpp"
#include "engine/net/http_transport.hpp"

namespace engine {

namespace detail {
class HttpCalls;
}

// The engine's web requests. Whatever thread the transport finishes on, every answer comes
// back through the main-thread inbox, so a callback runs on the main thread at the start of a
// later frame than the one that sent, and never while the sender is inside send(). Deferred
// steps wait for a request with waitForHttp (engine/net/http_wait.hpp). Main thread.
class HttpService final : public EngineService {
 public:
  using Done = std::function<void(HttpResponse)>;

  explicit HttpService(std::unique_ptr<HttpTransport> transport);
  ~HttpService() override;

  // Sends `request`; `done` runs once with the outcome unless the returned call is cancelled
  // or dropped first. Nothing runs after the engine has stopped.
  [[nodiscard]] HttpCall send(HttpRequest request, Done done);

  // Puts a transport of type T in place of the current one (tests: the fake, or libcurl
  // against a local server). Requests in flight are given up without their callbacks.
  template <class T, class... Args>
  T& useTransport(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    replaceTransport(std::move(owned));
    return ref;
  }
  HttpTransport& transport() { return *transport_; }

 private:
  void replaceTransport(std::unique_ptr<HttpTransport> transport);

  std::shared_ptr<detail::HttpCalls> calls_;
  // Declared last so it goes first: its worker has stopped before the calls are freed.
  std::unique_ptr<HttpTransport> transport_;
};

}  // namespace engine
