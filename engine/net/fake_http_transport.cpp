#include "engine/net/fake_http_transport.hpp"

#include <algorithm>
#include <utility>

namespace engine {

FakeHttpTransport::Script& FakeHttpTransport::scriptFor(std::string urlPrefix) {
  for (Script& s : scripts_) {
    if (s.urlPrefix == urlPrefix) return s;
  }
  scripts_.push_back(Script{.urlPrefix = std::move(urlPrefix)});
  return scripts_.back();
}

void FakeHttpTransport::answer(std::string urlPrefix, int status, std::string body,
                               std::vector<HttpHeader> headers) {
  Script& s = scriptFor(std::move(urlPrefix));
  s.hasAnswer = true;
  s.response = HttpResponse::answered(status, std::move(body), std::move(headers));
}

void FakeHttpTransport::fail(std::string urlPrefix, std::string error) {
  Script& s = scriptFor(std::move(urlPrefix));
  s.hasAnswer = true;
  s.response = HttpResponse::failed(std::move(error));
}

void FakeHttpTransport::hold(std::string urlPrefix) {
  scriptFor(std::move(urlPrefix)).held = true;
}

const FakeHttpTransport::Script* FakeHttpTransport::match(const std::string& url) const {
  const Script* best = nullptr;
  for (const Script& s : scripts_) {
    if (url.starts_with(s.urlPrefix) && (!best || s.urlPrefix.size() > best->urlPrefix.size()))
      best = &s;
  }
  return best;
}

HttpResponse FakeHttpTransport::responseFor(const std::string& url) const {
  const Script* s = match(url);
  if (s && s->hasAnswer) return s->response;
  return HttpResponse::failed("no server answers " + url);
}

void FakeHttpTransport::start(HttpTransferId id, HttpRequest request, Finished finished) {
  const Script* s = match(request.url);
  std::string url = request.url;
  requests_.push_back(std::move(request));
  if (s && s->held) {
    held_.push_back(Held{id, std::move(url), std::move(finished)});
    return;
  }
  if (finished) finished(responseFor(url));
}

void FakeHttpTransport::cancel(HttpTransferId id) {
  const auto removed = std::erase_if(held_, [id](const Held& h) { return h.id == id; });
  cancelled_ += removed;
}

std::size_t FakeHttpTransport::release() {
  std::vector<Held> due = std::exchange(held_, {});
  for (Held& h : due) {
    if (h.finished) h.finished(responseFor(h.url));
  }
  return due.size();
}

}  // namespace engine
