#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/android/java_object.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target_if.hpp"

namespace rodove::plugin::Android {

// The native proxy of the myTarget plugin: it implements the plugin's listener interface and
// owns one plugin object, built from the current activity and the proxy. Commands are Java
// calls by method name on the caller's thread; a Java exception from one is logged
// ("mysdk: ex=") and reported as the failed load or show it stands for. Each callback the
// plugin makes (on its own thread) goes to the receiver of AdsMyTargetBridge's single
// instance, or is dropped when there is none.
class AdsMyTargetAndroid final : public platform::android::JavaProxy, public AdsMyTargetIF {
  struct Key {};

 public:
  static constexpr const char* AdsMyTargetName = "rodove.plugin.myads.mytarget.AdsMyTarget";
  static constexpr const char* IFAdsMyTargetName = "rodove.plugin.myads.mytarget.IFAdsMyTarget";

  // The proxy with its plugin object. Throws platform::android::JavaException when the
  // plugin cannot be built. Main thread.
  static std::shared_ptr<AdsMyTargetAndroid> create();
  explicit AdsMyTargetAndroid(Key);

  void Initialize() override;
  // Sends "Initialize" with the log switch; nothing calls it.
  void setLog(bool isLog);
  void addTestDevice(const std::string& deviceId) override;
  void setTestMode(bool isTestMode) override;
  void setBannerPos(int pos, int width, float dxCenter) override;
  void showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad,
                  float dxCenter) override;
  void hideBanner() override;
  void clearCurrFull() override;
  void loadFull(const std::string& adsId) override;
  bool showFull() override;
  void clearCurrGift() override;
  void loadGift(const std::string& adsId) override;
  bool showGift() override;
  void releasePlugin() override;

  // The plugin object, owned for the proxy's life.
  platform::android::JavaObjectRef adsMyTarget;

 private:
  void defineListener();
  // Runs one command; a Java exception is logged and `failed` runs instead.
  bool guarded(const char* method, const std::function<bool()>& command,
               void (*failed)(const std::string& err));
};

}  // namespace rodove::plugin::Android
