#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine_service.hpp"

namespace engine {

// The persistent key-value store: ints, floats and strings under string keys, in one SQLite
// file under the persistent data path. Main thread. Reads come from memory. Writes are kept in
// memory, and at the end of each frame handed to a writer thread of the store's own, which
// commits each frame's writes in one transaction while the game goes on (several frames in one
// when it lags); save() and quit wait for those commits.
//
// So a crash never damages the file, the file always holds whole frames in order, and nothing
// saved is lost. A crash loses at most the frame in progress and the frames that ended in the
// last 0.1 s before it began (StoreWriter::kMaxCommitLag): the end of a frame waits for the
// writer once a change handed over has gone uncommitted for longer than that, until that change
// is committed. A frame waits only while a commit has stalled that long (a stalled disk); a
// commit takes a fraction of a millisecond otherwise. While commits fail (a full disk), which
// is logged, frames do not wait, and what could not be committed is lost in a crash.
//
// A key holds one value of one kind; reading it as another kind gives the default, and
// writing it as another kind replaces it.
class KeyValueStore final : public EngineService {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  // Opens (or creates) the store in `dataPath`. A file that is not a sound store of ours
  // (damaged, or another program's database) is moved aside with its companions under a
  // ".corrupt-<utc ms>" name (kept, never deleted), logged, and a fresh store is started.
  // Several processes may start on one new folder at once. Throws std::runtime_error when the
  // folder cannot be written.
  explicit KeyValueStore(const std::filesystem::path& dataPath);
  ~KeyValueStore() override;

  // The store of the running engine.
  static KeyValueStore& instance();

  int getInt(const std::string& key, int defaultValue = 0) const;
  float getFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  // Commits what is pending now, and returns once it and every earlier frame's writes are
  // on disk or their commit has failed. A commit that fails (a full disk) keeps its changes in
  // memory, logs once that saving stopped, and is retried at every later frame's end and save
  // until one works, which is logged too.
  void save();
  // True while changes made could not be committed; at quit, the run failed to save.
  bool lastSaveFailed() const;

  const std::filesystem::path& filePath() const;

  // Frames whose end waited for a stalled commit (see above).
  std::uint64_t framesThatWaited() const;

  // Hands the frame's writes to the writer and returns without waiting for the disk, unless
  // the writer lags as said above.
  void endFrame() override;
  // A paused app may be killed without quitting: saves, as save() does.
  void applicationPause(bool paused) override;
  // Saves, and logs what could not be saved.
  void quit() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
