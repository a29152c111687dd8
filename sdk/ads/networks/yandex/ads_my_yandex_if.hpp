#pragma once

#include <string>

namespace rodove::plugin::Android {

// The commands of the maker's Yandex plugin, the same as the myTarget plugin's (see
// AdsMyTargetIF). Main thread.
class AdsMyYandexIF {
 public:
  virtual ~AdsMyYandexIF() = default;

  virtual void Initialize() = 0;
  virtual void addTestDevice(const std::string& deviceId) = 0;
  virtual void setTestMode(bool isTestMode) = 0;
  virtual void setBannerPos(int pos, int width, float dxCenter) = 0;
  virtual void showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad,
                          float dxCenter) = 0;
  virtual void hideBanner() = 0;
  virtual void clearCurrFull() = 0;
  virtual void loadFull(const std::string& adsId) = 0;
  virtual bool showFull() = 0;
  virtual void clearCurrGift() = 0;
  virtual void loadGift(const std::string& adsId) = 0;
  virtual bool showGift() = 0;

  // At the end of the owner: lets go of the plugin object, which holds the proxy as its
  // listener, so neither keeps the other alive. Main thread; no command may follow.
  virtual void releasePlugin() = 0;
};

}  // namespace rodove::plugin::Android
