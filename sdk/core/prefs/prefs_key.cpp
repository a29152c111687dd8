#include "sdk/core/prefs/prefs_key.hpp"

#include <fmt/format.h>

#include "sdk/core/prefs/prefs_base.hpp"

namespace rodove::sdk {
namespace {

template <class T>
PrefsKind kindOf();
template <>
PrefsKind kindOf<int>() {
  return PrefsKind::Int;
}
template <>
PrefsKind kindOf<float>() {
  return PrefsKind::Float;
}
template <>
PrefsKind kindOf<std::string>() {
  return PrefsKind::String;
}

template <class T>
std::string textOf(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return "\"" + value + "\"";
  } else {
    return fmt::format("{}", value);
  }
}

int read(const std::string& key, int fallback) {
  return PrefsBase::Instance().getInt(key, fallback);
}
float read(const std::string& key, float fallback) {
  return PrefsBase::Instance().getFloat(key, fallback);
}
std::string read(const std::string& key, const std::string& fallback) {
  return PrefsBase::Instance().getString(key, fallback);
}

void write(const std::string& key, int value) {
  PrefsBase::Instance().setInt(key, value);
}
void write(const std::string& key, float value) {
  PrefsBase::Instance().setFloat(key, value);
}
void write(const std::string& key, const std::string& value) {
  PrefsBase::Instance().setString(key, value);
}

// Two values that differ: the store hands back the default it is given when the key holds
// nothing of the kind asked, so a key holds a value of this kind exactly when a read with
// one of them gives something other than that default.
template <class T>
std::pair<T, T> twoDefaults() {
  if constexpr (std::is_same_v<T, std::string>) {
    return {std::string(), std::string(1, '\x01')};
  } else {
    return {T(0), T(1)};
  }
}

}  // namespace

template <class T>
PrefsKey<T>::PrefsKey(const char* key, T defaultValue)
    : key_(key), default_(std::move(defaultValue)) {
  PrefsRegistry::declare({key_, kindOf<T>(), textOf(default_), false});
}

template <class T>
T PrefsKey<T>::get() const {
  return read(key_, default_);
}

template <class T>
void PrefsKey<T>::set(const T& value) const {
  write(key_, value);
}

template <class T>
std::optional<T> PrefsKey<T>::stored() const {
  const auto [a, b] = twoDefaults<T>();
  T first = read(key_, a);
  if (first != a) return first;
  if (read(key_, b) == b) return std::nullopt;
  return first;
}

template <class T>
bool PrefsKey<T>::has() const {
  return PrefsBase::Instance().HasKey(key_);
}

template <class T>
PrefsKeyFamily<T>::PrefsKeyFamily(const char* prefix, T defaultValue)
    : prefix_(prefix), default_(std::move(defaultValue)) {
  PrefsRegistry::declare({prefix_, kindOf<T>(), textOf(default_), true});
}

template class PrefsKey<int>;
template class PrefsKey<float>;
template class PrefsKey<std::string>;
template class PrefsKeyFamily<int>;
template class PrefsKeyFamily<float>;
template class PrefsKeyFamily<std::string>;

}  // namespace rodove::sdk
