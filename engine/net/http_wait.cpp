#include "engine/net/http_wait.hpp"

#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/net/http_service.hpp"

namespace engine {

HttpWait::HttpWait(HttpRequest request) : request_(std::move(request)) {}

bool HttpWait::await_ready() {
  if (Engine::exists() && Engine::current().service<HttpService>()) return false;
  logError("web request not sent, the engine has no HTTP service: " + request_.url);
  answer_->response = HttpResponse::failed("no HTTP service");
  answer_->arrived = true;
  return true;
}

void HttpWait::await_suspend(Routine::Handle routine) {
  HttpService& http = *Engine::current().service<HttpService>();
  call_ = http.send(std::move(request_), [answer = answer_](HttpResponse response) {
    answer->response = std::move(response);
    answer->arrived = true;
  });
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Condition;
  wait.condition = [answer = answer_] { return answer->arrived; };
  routine.promise().wait = std::move(wait);
}

HttpResponse HttpWait::await_resume() {
  return std::move(answer_->response);
}

HttpWait waitForHttp(HttpRequest request) {
  return HttpWait(std::move(request));
}

}  // namespace engine
