#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_request.hpp"

namespace engine {

enum class HttpOutcome {
  // An answer with a status below 400.
  Success,
  // No usable answer: the connection was refused, timed out or broke, the address is bad,
  // the redirects did not end, or the answer was too large for the transport.
  ConnectionError,
  // An answer with a status of 400 or more; its body and headers are kept.
  HttpError,
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::ConnectionError;
  // The status of the last answer (after redirects); 0 when none came.
  int status = 0;
  std::string body{};
  // The last answer's headers, in the order they came.
  std::vector<HttpHeader> headers{};
  // Why it failed, in a line fit for the log; "" on success.
  std::string error{};

  bool ok() const { return outcome == HttpOutcome::Success; }
  // The first header of that name, compared without case; "" when there is none.
  std::string header(std::string_view name) const;

  // An answer that came, sorted by its status (the one rule for every transport).
  static HttpResponse answered(int status, std::string body, std::vector<HttpHeader> headers);
  static HttpResponse failed(std::string error);
};

}  // namespace engine
