#include "engine/net/http_service.hpp"

#include <cassert>

#include "engine/core/main_thread_inbox.hpp"
#include "engine/net/http_calls.hpp"

namespace engine {

HttpService::HttpService(std::unique_ptr<HttpTransport> transport)
    : transport_(std::move(transport)) {
  assert(transport_ && "the HTTP service needs a transport");
  calls_ = std::make_shared<detail::HttpCalls>(*transport_);
}

HttpService::~HttpService() {
  // The transport's worker ends first, so nothing posts an answer past this point.
  transport_.reset();
  calls_->dropAll();
}

HttpCall HttpService::send(HttpRequest request, Done done) {
  const HttpTransferId id = calls_->add(std::move(done));
  std::weak_ptr<detail::HttpCalls> calls = calls_;
  transport_->start(id, std::move(request), [calls, id](HttpResponse response) {
    // On the transport's thread: only hand the answer over.
    MainThreadInbox::post([calls, id, response = std::move(response)]() mutable {
      if (auto live = calls.lock()) live->deliver(id, std::move(response));
    });
  });
  return HttpCall(calls_, id);
}

void HttpService::replaceTransport(std::unique_ptr<HttpTransport> transport) {
  assert(transport && "the HTTP service needs a transport");
  calls_->dropAll();
  calls_->setTransport(*transport);
  transport_ = std::move(transport);
}

}  // namespace engine
