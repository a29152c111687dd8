#pragma once

#include <string>
#include <string_view>

namespace engine {

// `text` with every byte but the unreserved ones (letters, digits, "-", ".", "_", "~")
// written as "%" and two upper-case hex digits, so that it cannot add query parts or change
// where a link leads: "a b/é" gives "a%20b%2F%C3%A9".
std::string percentEncoded(std::string_view text);

}  // namespace engine
