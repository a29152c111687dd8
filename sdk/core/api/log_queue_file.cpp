#include "sdk/core/api/log_queue_file.hpp"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/replace_file.hpp"

namespace Myapi {

std::deque<ObjectLog> LogQueueFile::read(const std::filesystem::path& path, std::int64_t nowMs) {
  std::deque<ObjectLog> entries;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return entries;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::logError("mysdk: ex=cannot read the event queue " + path.string());
    return entries;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::optional<ObjectLog> entry = ObjectLog::fromData(line);
    if (!entry) continue;
    if (entry->tryCount >= kDropTryCount && nowMs - entry->logId > kDropAgeMs) continue;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

bool LogQueueFile::write(const std::filesystem::path& path, const std::deque<ObjectLog>& entries) {
  std::string text;
  for (const ObjectLog& entry : entries) {
    text += entry.toData();
    text += '\n';
  }
  if (engine::replaceFile(path, text)) return true;
  engine::logError("mysdk: ex=cannot write the event queue " + path.string());
  return false;
}

}  // namespace Myapi
