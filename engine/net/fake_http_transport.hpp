#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/http_transport.hpp"

namespace engine {

// The transport of the tests: no network, answers scripted by address. Each request answers
// with the script of the longest address prefix it starts with; a request no script covers
// fails as an unreachable server would. A script may hold its answers back until release(),
// so a test decides when a slow server answers. Every request is recorded. Main thread.
class FakeHttpTransport final : public HttpTransport {
 public:
  // Requests under `urlPrefix` answer with this status, body and headers.
  void answer(std::string urlPrefix, int status, std::string body = "",
              std::vector<HttpHeader> headers = {});
  // Requests under `urlPrefix` fail without an answer (refused, timed out...).
  void fail(std::string urlPrefix, std::string error);
  // Requests under `urlPrefix` answer late: they wait for release(), then answer by their
  // script (a prefix that has none fails).
  void hold(std::string urlPrefix);
  // Answers every held request, oldest first; returns how many.
  std::size_t release();

  // Every request started, oldest first.
  const std::vector<HttpRequest>& requests() const { return requests_; }
  std::size_t heldCount() const { return held_.size(); }
  // Held transfers given up by their sender before release().
  std::size_t cancelledCount() const { return cancelled_; }

  void start(HttpTransferId id, HttpRequest request, Finished finished) override;
  void cancel(HttpTransferId id) override;

 private:
  struct Script {
    std::string urlPrefix{};
    bool held = false;
    bool hasAnswer = false;
    HttpResponse response{};
  };
  struct Held {
    HttpTransferId id = 0;
    std::string url{};
    Finished finished{};
  };

  Script& scriptFor(std::string urlPrefix);
  const Script* match(const std::string& url) const;
  HttpResponse responseFor(const std::string& url) const;

  std::vector<Script> scripts_;
  std::vector<HttpRequest> requests_;
  std::vector<Held> held_;
  std::size_t cancelled_ = 0;
};

}  // namespace engine
