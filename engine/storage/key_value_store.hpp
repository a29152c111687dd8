#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine_service.hpp"

namespace engine {

// The persistent key-value store: ints, floats and strings under string keys, in one SQLite
// file under the persistent data path. Main thread. Reads come from memory. Writes are kept in
// memory, and at the end of each frame handed to a writer thread of the store's own, which
// commits each frame's writes in one transaction while the game goes on; save() and quit wait
// for those commits. So a crash never damages the file and the file always holds whole frames,
// in order: a crash loses the frame in progress and the frames whose commit was still under
// way, which is the last one or none while the disk keeps up (a commit takes a fraction of a
// millisecond) and more only while a stalled disk holds the writer; nothing saved is lost.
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

  // Hands the frame's writes to the writer and returns without waiting for the disk.
  void endFrame() override;
  // Saves, and logs what could not be saved.
  void quit() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
