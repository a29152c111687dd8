#include "engine/net/http_call.hpp"

#include <utility>

#include "engine/net/http_calls.hpp"

namespace engine {

HttpCall::HttpCall(std::weak_ptr<detail::HttpCalls> calls, HttpTransferId id)
    : calls_(std::move(calls)), id_(id) {}

HttpCall::HttpCall(HttpCall&& other) noexcept
    : calls_(std::move(other.calls_)), id_(std::exchange(other.id_, 0)) {}

HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
  if (this != &other) {
    cancel();
    calls_ = std::move(other.calls_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

HttpCall::~HttpCall() {
  cancel();
}

void HttpCall::cancel() {
  if (id_ == 0) return;
  if (auto calls = calls_.lock()) calls->cancel(id_);
  id_ = 0;
  calls_.reset();
}

bool HttpCall::pending() const {
  auto calls = calls_.lock();
  return calls && id_ != 0 && calls->pending(id_);
}

}  // namespace engine
