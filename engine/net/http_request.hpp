#pragma once

#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpHeader {
  std::string name{};
  std::string value{};
};

// One web request, handed to the transport by value: nothing the caller keeps is read after
// sending.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  // The whole address with its query, sent as given (nothing is escaped here).
  std::string url{};
  // Sent in this order, besides the transport's own.
  std::vector<HttpHeader> headers{};
  // POST only: the bytes sent as they are; empty sends an empty body.
  std::string body{};
  // The whole exchange, in whole seconds of wall time; 0 or less waits as long as it takes.
  int timeoutSeconds = 0;
};

}  // namespace engine
