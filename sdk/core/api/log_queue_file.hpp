#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>

#include "sdk/core/api/object_log.hpp"

namespace Myapi {

// The retry queue's file, "<data>/log.dat": one ObjectLog line per entry, in queue order.
class LogQueueFile {
 public:
  // An entry tried this often and older than kDropAgeMs is dropped at load (both must hold).
  static constexpr int kDropTryCount = 4;
  static constexpr std::int64_t kDropAgeMs = 259'200'000;  // 72 hours

  // The entries of the file in order, without unreadable lines and those the drop rule takes
  // at `nowMs`; nothing when there is no file. A file that cannot be read is logged
  // ("mysdk: ex=...") and gives nothing.
  static std::deque<ObjectLog> read(const std::filesystem::path& path, std::int64_t nowMs);
  // Replaces the file whole through a temporary file and a rename, so a kill leaves the old
  // queue or the new, never a cut one. False, logged, when it cannot be written.
  static bool write(const std::filesystem::path& path, const std::deque<ObjectLog>& entries);
};

}  // namespace Myapi
