#include "engine/net/form_post.hpp"

#include <utility>

#include "engine/net/percent_encoding.hpp"

namespace engine {

HttpRequest formPost(std::string url, std::string_view text) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  r.headers.push_back(HttpHeader{"Content-Type", "application/x-www-form-urlencoded"});
  r.body = percentEncoded(text);
  return r;
}

}  // namespace engine
