#pragma once

#include <memory>
#include <string>

#include "platform/android/java_object.hpp"
#include "sdk/ads/networks/yandex/ads_my_yandex_if.hpp"

namespace rodove::plugin::Android {

// The native proxy of the maker's Yandex plugin, the myTarget proxy's twin (see
// AdsMyTargetAndroid) on the Yandex class and listener. The bridge never builds it. Commands
// are Java calls by method name on the caller's thread; a Java exception from one is logged
// ("mysdk: ex=") and reported as the failed load it stands for. Each callback the plugin makes
// (on its own thread) goes to the receiver of AdsMyYandexBridge's single instance, or is
// dropped when there is none.
class AdsMyYandexAndroid final : public platform::android::JavaProxy, public AdsMyYandexIF {
  struct Key {};

 public:
  static constexpr const char* AdsMyYandexName = "rodove.plugin.myads.myyandex.AdsMyYandex";
  static constexpr const char* IFAdsMyYandexName = "rodove.plugin.myads.myyandex.IFAdsMyYandex";

  // The proxy with its plugin object. Throws platform::android::JavaException when the
  // plugin cannot be built. Main thread.
  static std::shared_ptr<AdsMyYandexAndroid> create();
  explicit AdsMyYandexAndroid(Key);

  void Initialize() override;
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
  platform::android::JavaObjectRef adsMyYandex;

 private:
  // Sends `method` with `args`; a Java exception is logged and `failed` runs instead.
  template <class... A>
  void send(const char* method, void (*failed)(const std::string& err), A&&... args);
  bool ask(const char* method);
};

}  // namespace rodove::plugin::Android
