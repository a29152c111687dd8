#pragma once

#include <functional>
#include <string>

#include "platform/android/java_object.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_if.hpp"

namespace rodove::plugin::Android {

// What the two AdMob proxies share: a proxy implementing the plugin's listener interface that
// owns one plugin object, built from the current activity and the proxy. Commands are Java
// calls by method name on the caller's thread; a Java exception from one is logged
// ("mysdk: ex=") and reported as the failed load or show it stands for. Each callback the
// plugin makes (on its own thread) goes to the receiver of `Bridge`'s single instance, or is
// dropped when there is none.
template <class Bridge>
class AdmobPluginProxy : public platform::android::JavaProxy, public AdsAdmobMyIF {
 public:
  static constexpr const char* AdsAdmobMyName = "rodove.plugin.myads.adsmob.AdsAdmobMy";
  static constexpr const char* IFAdsAdmobMyName = "rodove.plugin.myads.adsmob.IFAdsAdmobMy";

  void Initialize() override;
  void showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad,
                  float dxCenter) override;
  void loadBanner(const std::string& adsId) override;
  void hideBanner() override;
  void destroyBanner() override;
  void showBannerCl(const std::string& adsId, int pos, int width, int orien, bool iPad,
                    float dxCenter) override;
  void loadBannerCl(const std::string& adsId) override;
  void hideBannerCl() override;
  void destroyBannerCl() override;
  void showBannerRect(const std::string& adsId, int pos, float width, float dxCenter,
                      float dyVertical) override;
  void loadBannerRect(const std::string& adsId) override;
  void hideBannerRect() override;
  void destroyBannerRect() override;
  void clearCurrFull() override;
  void loadFull(const std::string& adsId) override;
  bool showFull() override;
  void clearCurrGift() override;
  void loadGift(const std::string& adsId) override;
  bool showGift() override;
  void releasePlugin() override;

  // The plugin object, owned for the proxy's life.
  platform::android::JavaObjectRef adsAdmobMy;

 protected:
  // Registers the listener methods; `selfName` is what the proxy's toString answers.
  explicit AdmobPluginProxy(std::string selfName);
  // Builds the plugin object with (current activity, `self`). Throws what the interop throws.
  static void buildPlugin(const std::shared_ptr<AdmobPluginProxy>& self);

  // Runs one command; a Java exception is logged and `failed` runs instead.
  bool guarded(const char* method, const std::function<bool()>& command,
               void (*failed)(const std::string& err));

 private:
  void defineListener();
};

}  // namespace rodove::plugin::Android
