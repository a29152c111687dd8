#include "platform/firebase/remote_config_file.hpp"

#include "engine/assets/bounded_json.hpp"
#include "engine/storage/bounded_file.hpp"

namespace platform::firebase {

RemoteConfigFile RemoteConfigFile::load(const std::filesystem::path& path) {
  engine::BoundedFileRead read = engine::readBoundedFile(path, engine::kMaxJsonFileBytes);
  if (!read.bytes) {
    RemoteConfigFile file;
    file.error = "cannot read the remote configuration " + path.string() + ": " + read.error;
    return file;
  }
  const std::string source = path.string();
  RemoteConfigFile file;
  engine::BoundedJson json = engine::parseBoundedJson(*read.bytes);
  if (!json.value) {
    file.error = "the remote configuration " + source + " " + json.error;
    return file;
  }
  if (!json.value->is_object()) {
    file.error = "the remote configuration " + source + " must be one JSON object of keys to texts";
    return file;
  }
  for (auto& [key, value] : json.value->items()) {
    file.values[key] = value.is_string()
                           ? value.get<std::string>()
                           : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return file;
}

}  // namespace platform::firebase
