#pragma once

#include <string>

namespace rodove::plugin::Android {

// The commands of the myTarget plugin, in the plugin's own terms: `pos` an AD_BANNER_POS
// value, `orien` an App_Open_ad_Orien value, `iPad` always false. "showBanner" both loads a
// banner of `adsId` and shows one that has loaded. Main thread; each is one synchronous call
// into the plugin.
class AdsMyTargetIF {
 public:
  virtual ~AdsMyTargetIF() = default;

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
