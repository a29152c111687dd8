#pragma once

#include <optional>
#include <string>

#include "sdk/core/prefs/prefs_registry.hpp"

namespace rodove::sdk {

// A stored value, declared once with its key, kind and default, and read and written only
// through that declaration. Declare it at namespace scope in the file of the class that owns
// the value (or `inline const` in its header when other files share it):
//
//   const PrefsKey<int> kMusic{"bt_music_setting", 1};    // kind int, default 1
//   kMusic.get();                                          // 1 until something is stored
//   kMusic.set(-1);
//   kMusic.stored();                                       // nullopt until then
//
//   // Keys made of a prefix and a name ("game_res_" + "gold"), one default for all:
//   const PrefsKeyFamily<int> kResAmount{"game_res_", 0};
//   kResAmount.at("gold").get();
//
// The kinds are the store's: int, float and std::string. Each declaration registers itself in
// PrefsRegistry as the program starts; declaring a key again with another kind or default is
// refused there (and fails the suite). Reads and writes go through PrefsBase to the engine's
// key-value store, so they need a running engine; main thread.
template <class T>
class PrefsKey {
 public:
  PrefsKey(const char* key, T defaultValue);

  const std::string& key() const { return key_; }
  const T& defaultValue() const { return default_; }

  // The stored value, or the default when none of this kind is stored.
  T get() const;
  void set(const T& value) const;
  // The stored value when the key holds one of this kind.
  std::optional<T> stored() const;
  // Something is stored under the key (of any kind).
  bool has() const;

 private:
  template <class>
  friend class PrefsKeyFamily;
  struct Unregistered {};
  PrefsKey(Unregistered, std::string key, T defaultValue)
      : key_(std::move(key)), default_(std::move(defaultValue)) {}

  std::string key_;
  T default_;
};

template <class T>
class PrefsKeyFamily {
 public:
  PrefsKeyFamily(const char* prefix, T defaultValue);

  const std::string& prefix() const { return prefix_; }
  // The key prefix + name.
  PrefsKey<T> at(const std::string& name) const {
    return PrefsKey<T>(typename PrefsKey<T>::Unregistered{}, prefix_ + name, default_);
  }

 private:
  std::string prefix_;
  T default_;
};

extern template class PrefsKey<int>;
extern template class PrefsKey<float>;
extern template class PrefsKey<std::string>;
extern template class PrefsKeyFamily<int>;
extern template class PrefsKeyFamily<float>;
extern template class PrefsKeyFamily<std::string>;

}  // namespace rodove::sdk
