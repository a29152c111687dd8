#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Keeps a second running game off a data folder: two games on one folder would each save
// over the other's progress. The lock is the file "dunvale.lock" in the folder, locked while
// this object lives. The kernel lets go of it when the process ends in any way, so the file
// a killed game leaves behind is in nobody's way. Creates the folder when missing, so that
// games started at once on a fresh folder race only for the lock. One owner; any thread.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "dunvale.lock";

  enum class State {
    Held,
    // Another running game holds it.
    InUse,
    // The lock file cannot be made or locked (see error()).
    Unavailable,
  };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // Why the lock is unavailable; empty otherwise.
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string error_;
};

}  // namespace engine
