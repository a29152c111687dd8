#pragma once

#include <memory>
#include <string>

namespace rodove::sdk {

// A thin access object over the engine's key-value store. Keys are used as given and values
// are stored as they are. Main thread; needs a running engine.
class PrefsBase {
  struct Key {};

 public:
  // Created on first use.
  static PrefsBase& Instance();
  // Only Instance() can make one.
  explicit PrefsBase(Key) {}

  // True from construction; nothing reads it.
  bool checkHas = true;

  // The key itself, handed back without a copy: every stored read goes through here, and a
  // copy of a long key would allocate on each read (sound settings are read per sound).
  const std::string& getKey(const std::string& key) const { return key; }

  int getInt(const std::string& key, int valdef) const;
  void setInt(const std::string& key, int val);
  float getFloat(const std::string& key, float valdef) const;
  void setFloat(const std::string& key, float val);
  std::string getString(const std::string& key, const std::string& valdef) const;
  void setString(const std::string& key, const std::string& val);
  bool HasKey(const std::string& key) const;

 private:
  static std::unique_ptr<PrefsBase>& slot();
};

}  // namespace rodove::sdk
