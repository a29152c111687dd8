#include "sdk/core/cache/file_handler.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/replace_file.hpp"

namespace rodove::sdk {

std::optional<std::string> FileHandler::readBytes(const std::string& path) {
  engine::logDebug("mysdk: readBytes path=" + path);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::logWarning("mysdk: readBytes cannot open " + path);
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    engine::logWarning("mysdk: readBytes cannot read " + path);
    return std::nullopt;
  }
  return bytes;
}

bool FileHandler::writeBytes(const std::string& path, std::string_view data) {
  engine::logDebug("mysdk: writeBytes path=" + path);
  return engine::replaceFile(path, data);
}

bool FileHandler::isExist(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool FileHandler::Delete(const std::string& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec);
}

}  // namespace rodove::sdk
