#include "sdk/core/country/flag_manager.hpp"

#include <algorithm>
#include <mutex>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/statics.hpp"
#include "engine/render/image.hpp"

namespace rodove::sdk {
namespace {

std::mutex instanceLock;
std::optional<FlagManager> instance;  // guarded by instanceLock

bool isCountryCode(const std::string& code) {
  return code.size() == 2 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

FlagManager& FlagManager::Instance() {
  std::lock_guard lock(instanceLock);
  static const bool registered = engine::Statics::onReset([] {
    std::lock_guard resetLock(instanceLock);
    instance.reset();
  });
  (void)registered;
  if (!instance) {
    instance.emplace();
    instance->listFlagSuport = {"us"};
  }
  return *instance;
}

bool FlagManager::hasFlag(const std::string& countryCode) const {
  if (countryCode.empty()) return false;
  return std::find(listFlagSuport.begin(), listFlagSuport.end(), countryCode) !=
         listFlagSuport.end();
}

std::string FlagManager::getRanDomFlagSuport() const {
  if (listFlagSuport.empty()) return {};
  return listFlagSuport[engine::Random::range(0, static_cast<int>(listFlagSuport.size()))];
}

std::optional<std::string> FlagManager::flagPath(const std::string& countryCode) {
  if (!isCountryCode(countryCode)) {
    engine::logWarning("mysdk: flag code \"" + countryCode + "\" is not two lower-case letters");
    return std::nullopt;
  }
  return "Flags/" + countryCode;
}

std::shared_ptr<engine::Image> FlagManager::getFlagTexture(const std::string& countryCode,
                                                           const std::string& defaultcode) const {
  for (const std::string* code : {&countryCode, &defaultcode}) {
    const auto path = flagPath(*code);
    if (!path || !engine::Resources::exists(*path)) continue;
    if (auto image = engine::Image::loadResource(*path)) return image;
  }
  return nullptr;
}

std::shared_ptr<engine::Image> FlagManager::getFlagSprite(const std::string& countryCode,
                                                          const std::string& defaultcode) const {
  return getFlagTexture(countryCode, defaultcode);
}

}  // namespace rodove::sdk
