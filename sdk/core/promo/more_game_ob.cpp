/*
 * Parses no text and writes an empty one, whatever the record holds.
 */
#include "sdk/core/promo/more_game_ob.hpp"

namespace rodove::sdk {

std::optional<MoreGameOb> MoreGameOb::fromString(const std::string&) {
  return std::nullopt;
}

std::string MoreGameOb::toString() const {
  return {};
}

}  // namespace rodove::sdk
