#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Battle::catalogue {

// Typed reads of one field of a catalogue entry: none when it is missing or of another kind
// (ints must be integers within the 32-bit range).
std::optional<int> IntField(const nlohmann::json& entry, const char* key);
std::optional<std::string> StringField(const nlohmann::json& entry, const char* key);

}  // namespace Battle::catalogue
