/*
 * Reads single JSON fields, checking the kind before converting, so that a wrong field gives none
 * instead of an exception.
 */
#include "match/data/catalogue_fields.hpp"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace Battle::catalogue {

std::optional<int> IntField(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
  // The library stores non-negative parsed numbers as unsigned. They are compared as such, because
  // a huge one cast to signed could turn negative and pass; 3000000000 is refused here.
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(value);
  }
  const auto value = it->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::string> StringField(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace Battle::catalogue
