#pragma once

#include <memory>

#include "engine/core/routine.hpp"
#include "engine/net/http_call.hpp"
#include "engine/net/http_request.hpp"
#include "engine/net/http_response.hpp"

namespace engine {

// Waits inside a deferred step for a web request sent through the engine's HttpService:
//   HttpResponse r = co_await waitForHttp(std::move(request));
// The step resumes on the main thread from the frame loop, with the deferred steps of the
// frame whose start brought the answer. When the step ends first (its object deactivated or
// destroyed, or the step stopped), the request is given up and a late answer finds nothing.
// Without an HTTP service the step goes on at once with a failure.
// Hand it a named request (or one a function returns, like formPost), never one built in
// braces inside the co_await: GCC 12 frees such a temporary wrongly in a coroutine.
class HttpWait {
 public:
  explicit HttpWait(HttpRequest request);

  bool await_ready();
  void await_suspend(Routine::Handle routine);
  HttpResponse await_resume();

 private:
  struct Answer {
    bool arrived = false;
    HttpResponse response;
  };

  HttpRequest request_;
  // Shared with the callback, which may outlive this wait (it then writes to no one).
  std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
  // Lives in the step's frame: ending the step gives the request up.
  HttpCall call_;
};

HttpWait waitForHttp(HttpRequest request);

}  // namespace engine
