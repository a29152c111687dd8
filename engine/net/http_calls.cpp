#include "engine/net/http_calls.hpp"

#include <utility>

namespace engine::detail {

HttpTransferId HttpCalls::add(Done done) {
  const HttpTransferId id = ++lastId_;
  waiting_.emplace(id, std::move(done));
  return id;
}

void HttpCalls::setTransport(HttpTransport& transport) {
  transport_ = &transport;
}

void HttpCalls::deliver(HttpTransferId id, HttpResponse response) {
  auto it = waiting_.find(id);
  if (it == waiting_.end()) return;
  // Forgotten before the call: the callback may send again or cancel anything.
  Done done = std::move(it->second);
  waiting_.erase(it);
  if (done) done(std::move(response));
}

void HttpCalls::cancel(HttpTransferId id) {
  if (waiting_.erase(id) != 0) transport_->cancel(id);
}

}  // namespace engine::detail
