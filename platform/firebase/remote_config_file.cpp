/*
 * Reads a JSON file into a flat map of keys to texts, reporting trouble through the error field
 * instead of throwing for an unreadable file or malformed JSON. Each failed step returns early
 * with the map still empty.
 */
#include "platform/firebase/remote_config_file.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace platform::firebase {

RemoteConfigFile RemoteConfigFile::load(const std::filesystem::path& path) {
  RemoteConfigFile file;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.error = "cannot read the remote configuration " + path.string();
    return file;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::ordered_json json;
  try {
    json = nlohmann::ordered_json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    file.error = "the remote configuration " + path.string() + " is not JSON: " + e.what();
    return file;
  }
  if (!json.is_object()) {
    file.error =
        "the remote configuration " + path.string() + " must be one JSON object of keys to texts";
    return file;
  }
  for (const auto& [key, value] : json.items()) {
    // A string is taken without its quotes, since dump would add them. The number 50 becomes "50",
    // and null becomes the text "null".
    file.values[key] = value.is_string()
                           ? value.get<std::string>()
                           : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return file;
}

}  // namespace platform::firebase
