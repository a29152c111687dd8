#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files under the persistent data path (the event-log queue, the image cache).
//
// Paths are relative to the data folder; a leading "/" is allowed and means the same
// ("/log.dat", "/caches"). A path with a ".." component is refused and logged, since some
// names come from outside input. Failures log one line and return false / nothing.
// Holds no state besides the folder: any thread.
class DataFiles {
 public:
  explicit DataFiles(std::filesystem::path root);

  // The data folder of the running engine. Throws std::logic_error when none runs.
  static DataFiles persistent();

  const std::filesystem::path& root() const { return root_; }

  // The absolute path of `relPath`, or nothing when it is refused.
  std::optional<std::filesystem::path> fullPath(std::string_view relPath) const;

  // The whole file; nothing when it is missing or unreadable.
  std::optional<std::string> read(std::string_view relPath) const;
  // Replaces the file as a whole (replaceFile): a crash or a full disk leaves the old
  // content or the new, never a mix; a target that is not a regular file is refused. The
  // folder must exist.
  bool write(std::string_view relPath, std::string_view data) const;
  // Adds `line` and a newline at the end, creating the file when missing. A file whose last
  // line was cut (a crash mid-write) gets a line feed first, so the new line stays whole. Only
  // a regular file is appended to: a symlink there is not followed (it could lead out of the
  // folder) and a FIFO is refused at once rather than waited on. A failed append leaves the
  // file as it was.
  bool appendLine(std::string_view relPath, std::string_view line) const;
  // The same without the log line: nothing when appended, else why not ("cannot append to
  // <file>: <reason>"), for a caller that reports a run of failures once.
  std::optional<std::string> tryAppendLine(std::string_view relPath, std::string_view line) const;
  // Names of the regular files in `relDir`, sorted; empty when the folder is missing.
  std::vector<std::string> list(std::string_view relDir) const;
  // Removes a file (or an empty folder). False when there was nothing to remove.
  bool remove(std::string_view relPath) const;
  // Creates the folder and its parents. True when it exists afterwards.
  bool makeDirs(std::string_view relDir) const;
  bool exists(std::string_view relPath) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
