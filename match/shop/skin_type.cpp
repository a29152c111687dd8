/*
 * Maps an exact, case-sensitive name to its unlock kind; any other name gives nullopt.
 */
#include "match/shop/skin_type.hpp"

namespace Battle {

std::optional<SkinType> SkinTypeFromName(std::string_view name) {
  if (name == "NORMAL") return SkinType::NORMAL;
  if (name == "ADS") return SkinType::ADS;
  if (name == "SPECIAL") return SkinType::SPECIAL;
  return std::nullopt;
}

}  // namespace Battle
