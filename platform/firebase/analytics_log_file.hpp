#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform::firebase {

// The analytics stand-in's record on disk: one JSON text per line in "analytics.jsonl" in the
// data folder, so a user and a test can read what the game reports. Each line is appended and
// the file closed at once (a crash loses no line that was reported as written). Before a line
// would take the file past the size limit, the file becomes "analytics.jsonl.1" (replacing
// the one before) and a fresh file starts, so the record never grows without bound. Lines go
// only into a regular file (DataFiles::appendLine); when they cannot be written (a full disk,
// a FIFO or a symlink in the file's place) the events are dropped, with one log line saying
// writing stopped and one when it resumes. Main thread.
class AnalyticsLogFile {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kRotatedFileName = "analytics.jsonl.1";
  // 10 MiB.
  static constexpr std::uintmax_t kDefaultMaxBytes = 10u * 1024u * 1024u;

  explicit AnalyticsLogFile(std::filesystem::path dataFolder,
                            std::uintmax_t maxBytes = kDefaultMaxBytes);

  // Appends `line` (one JSON text without a line feed). False when it cannot be written.
  bool append(std::string_view line) const;

 private:
  void rotateIfFull(std::uintmax_t incoming) const;

  std::filesystem::path dataFolder_;
  std::uintmax_t maxBytes_;
};

}  // namespace platform::firebase
