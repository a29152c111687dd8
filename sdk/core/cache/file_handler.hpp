#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rodove::sdk {

// Whole-file reads and writes of the downloads and their cache, by absolute path. Main
// thread.
class FileHandler {
 public:
  // The whole file; nothing, logged, when it is missing or cannot be read.
  static std::optional<std::string> readBytes(const std::string& path);
  // Replaces the file whole through a temporary file and a rename, so a kill mid-write leaves
  // the old content or the new, never a cut file that a later read would take for whole.
  // False, logged, when it cannot be written (a full disk, a missing folder).
  static bool writeBytes(const std::string& path, std::string_view data);
  // A regular file is there.
  static bool isExist(const std::string& path);
  // Removes the file; false when there was none. ("delete" is a keyword.)
  static bool Delete(const std::string& path);
};

}  // namespace rodove::sdk
