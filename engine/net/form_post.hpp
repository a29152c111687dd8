#pragma once

#include <string>
#include <string_view>

#include "engine/net/http_request.hpp"

namespace engine {

// The engine's standard text post: `text` percent-encoded (taken as UTF-8) as the body, sent
// as "application/x-www-form-urlencoded"; an empty text sends an empty body.
HttpRequest formPost(std::string url, std::string_view text);

}  // namespace engine
