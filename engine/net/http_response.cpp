#include "engine/net/http_response.hpp"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr int kFirstErrorStatus = 400;

bool sameWithoutCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string HttpResponse::header(std::string_view name) const {
  for (const HttpHeader& h : headers) {
    if (sameWithoutCase(h.name, name)) return h.value;
  }
  return "";
}

HttpResponse HttpResponse::answered(int status, std::string body, std::vector<HttpHeader> headers) {
  HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  r.headers = std::move(headers);
  if (status >= kFirstErrorStatus) {
    r.outcome = HttpOutcome::HttpError;
    r.error = "HTTP error " + std::to_string(status);
  } else {
    r.outcome = HttpOutcome::Success;
  }
  return r;
}

HttpResponse HttpResponse::failed(std::string error) {
  HttpResponse r;
  r.outcome = HttpOutcome::ConnectionError;
  r.error = std::move(error);
  return r;
}

}  // namespace engine
