#include "sdk/core/identifier_mask.hpp"

#include "engine/core/development.hpp"

namespace rodove::sdk {

std::string maskIdentifier(std::string_view id) {
  if (engine::Development::enabled()) return std::string(id);
  constexpr std::size_t kShown = 4;
  // A short id would be given away by its first characters.
  const std::size_t shown = id.size() > 2 * kShown ? kShown : 0;
  std::string out(id.substr(0, shown));
  out.append(id.size() - shown, '*');
  return out;
}

}  // namespace rodove::sdk
