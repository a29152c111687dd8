#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine_service.hpp"

namespace engine {

// The persistent key-value store: ints, floats and strings under string keys, in one SQLite
// file under the persistent data path. Reads come from memory; writes are kept in memory and
// committed in one transaction at the end of each frame, on save() and on quit, so a crash
// loses at most the frame in progress and never damages the file. Main thread.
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
  // Commits what is pending now. A commit that fails (a full disk) keeps its changes in
  // memory, logs once that saving stopped, and is retried by every later save until one
  // works, which is logged too.
  void save();
  // True while changes made could not be committed; at quit, the run failed to save.
  bool lastSaveFailed() const;

  const std::filesystem::path& filePath() const;

  void endFrame() override { save(); }
  // Saves, and logs what could not be saved.
  void quit() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
