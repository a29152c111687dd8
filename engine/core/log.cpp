#include "engine/core/log.hpp"

#include <cstdio>
#include <deque>

#include "engine/core/control_escape.hpp"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<LogEntry> kept;  // guarded by mutex
  LogLevel printLevel = LogLevel::Info;
  bool printing = true;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  // Many lines carry outside texts; escaped here, none of them can forge a line of its own.
  std::string line = escapeControls(text);
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.printing && level >= s.printLevel) {
    std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
  }
  s.kept.push_back(LogEntry{level, std::move(line)});
  if (s.kept.size() > kMaxKept) s.kept.pop_front();
}

void Log::setPrintLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().printLevel = level;
}

void Log::setPrinting(bool on) {
  std::lock_guard lock(state().mutex);
  state().printing = on;
}

std::vector<LogEntry> Log::entries() {
  std::lock_guard lock(state().mutex);
  return {state().kept.begin(), state().kept.end()};
}

bool Log::contains(std::string_view fragment) {
  return count(fragment) > 0;
}

std::size_t Log::count(std::string_view fragment) {
  std::lock_guard lock(state().mutex);
  std::size_t n = 0;
  for (const LogEntry& e : state().kept) {
    // An empty fragment is found in every entry, so it counts them all.
    if (e.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

void Log::clear() {
  std::lock_guard lock(state().mutex);
  state().kept.clear();
}

}  // namespace engine
