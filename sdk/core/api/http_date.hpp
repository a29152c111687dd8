#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Myapi {

// An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT", always UTC) as Unix milliseconds; nothing
// for any other text, a day that is not in its month included.
std::optional<std::int64_t> parseHttpDateMs(std::string_view text);

}  // namespace Myapi
