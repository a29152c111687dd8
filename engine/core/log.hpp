#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

// The debug log. Any thread may write; lines at or above the filter level go to stderr,
// and every line is also kept in memory (the newest kMaxKept) so tests can read it back.
// Control characters in a text are escaped (escapeControls), so one write is one line.
class Log {
 public:
  static constexpr std::size_t kMaxKept = 20000;

  static void write(LogLevel level, std::string_view text);

  // Lines below this level are not printed (they are still kept).
  static void setPrintLevel(LogLevel level);
  static void setPrinting(bool on);

  static std::vector<LogEntry> entries();
  static bool contains(std::string_view fragment);
  static std::size_t count(std::string_view fragment);
  static void clear();
};

inline void logDebug(std::string_view text) {
  Log::write(LogLevel::Debug, text);
}
inline void logInfo(std::string_view text) {
  Log::write(LogLevel::Info, text);
}
inline void logWarning(std::string_view text) {
  Log::write(LogLevel::Warning, text);
}
inline void logError(std::string_view text) {
  Log::write(LogLevel::Error, text);
}

}  // namespace engine
