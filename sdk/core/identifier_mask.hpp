#pragma once

#include <string>
#include <string_view>

namespace rodove::sdk {

// An identifier (device id, advertising id) as the debug log may show it: whole in a
// development build, else its first four characters and a star per hidden one
// ("5d0f********"), so logs sent along with a bug report do not carry it.
std::string maskIdentifier(std::string_view id);

}  // namespace rodove::sdk
