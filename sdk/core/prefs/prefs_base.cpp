#include "sdk/core/prefs/prefs_base.hpp"

#include "engine/core/statics.hpp"
#include "engine/storage/key_value_store.hpp"

namespace rodove::sdk {

std::unique_ptr<PrefsBase>& PrefsBase::slot() {
  static std::unique_ptr<PrefsBase> instance;
  static const bool registered = engine::Statics::onReset([] { instance.reset(); });
  (void)registered;
  return instance;
}

PrefsBase& PrefsBase::Instance() {
  auto& instance = slot();
  if (!instance) instance = std::make_unique<PrefsBase>(Key{});
  return *instance;
}

int PrefsBase::getInt(const std::string& key, int valdef) const {
  return engine::KeyValueStore::instance().getInt(getKey(key), valdef);
}

void PrefsBase::setInt(const std::string& key, int val) {
  engine::KeyValueStore::instance().setInt(getKey(key), val);
}

float PrefsBase::getFloat(const std::string& key, float valdef) const {
  return engine::KeyValueStore::instance().getFloat(getKey(key), valdef);
}

void PrefsBase::setFloat(const std::string& key, float val) {
  engine::KeyValueStore::instance().setFloat(getKey(key), val);
}

std::string PrefsBase::getString(const std::string& key, const std::string& valdef) const {
  return engine::KeyValueStore::instance().getString(getKey(key), valdef);
}

void PrefsBase::setString(const std::string& key, const std::string& val) {
  engine::KeyValueStore::instance().setString(getKey(key), val);
}

bool PrefsBase::HasKey(const std::string& key) const {
  return engine::KeyValueStore::instance().hasKey(getKey(key));
}

}  // namespace rodove::sdk
