#pragma once

#include <string>

#include "sdk/ads/ads_base.hpp"
#include "sdk/ads/ads_ecpm.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The legacy AdMob adapter. The facade keeps it in its native-ad slot without registering it,
// so nothing starts it; it builds its price-floor ladders when asked but never talks to a
// network: every load reports AD_LOAD_FAIL and every show returns false. Its reports go
// straight to the callback given, on the caller's thread, inside the call: the callback is
// taken out of its field first, so a caller may load again from inside it.
class AdsAdmob final : public AdsBase {
 public:
  AdsAdmob();

  // The adapter on an object of its own, kept across scene loads.
  static AdsAdmob& CreateInScene(engine::Scene& scene);

  std::string getname() override { return "adsmob"; }
  // Nothing: the adapter is never enabled.
  void AdsAwake() override {}
  // Builds the ladders and nothing else.
  void InitAds() override;

  void loadBanner(AdCallBack cb) override;
  void tryLoadBanner() override;
  bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) override;
  void hideBanner() override;
  void destroyBanner() override { hideBanner(); }
  void loadCollapseBanner(AdCallBack cb) override;
  void tryLoadCollapseBanner() override;
  bool showCollapseBanner(const std::string& placement, int pos, int width, float dxCenter,
                          AdCallBack cb) override;
  void hideCollapseBanner() override;
  void destroyCollapseBanner() override { bannerClInfo.isBNShow = false; }
  void loadRectBanner(AdCallBack cb) override;
  void tryLoadRectBanner() override;
  bool showRectBanner(int pos, float width, float dxCenter, float dyVertical,
                      AdCallBack cb) override;
  void hideRectBanner() override { bannerRectInfo.isBNShow = false; }
  void destroyRectBanner() override { hideRectBanner(); }
  // The native loads and frees do nothing: no native ad ever loads.
  bool showNative(engine::GameObject* obAds, AdCallBack cb) override;

  int getFullLoaded() override { return 0; }
  int getGiftLoaded() override { return 0; }
  void clearCurrFull() override {}
  void clearCurrGift() override {}
  void loadFull(AdCallBack cb) override;
  void tryLoadFull() override;
  bool showFull(AdCallBack cb) override;
  void loadGift(AdCallBack cb) override;
  void tryloadGift() override;
  bool showGift(AdCallBack cb) override;

  // The ladders from the facade's configuration (see admob_legacy_ladders.hpp); the
  // banner ladders stay as they are while a banner loads.
  void initBanner();
  void initNative();
  void initFull();
  void initGift();

  ListAdsGroup listBannerGroup;
  ListAdsGroup listBannerClGroup;
  ListAdsGroup listBannerRectGroup;
  ListAdsECPM listNativeEcpm;
  ListAdsECPM listFullEcpm;
  ListAdsECPM listGiftEcpm;
  float bnClDxcenter = 0.0f;
  // A banner ladder rebuild was refused while a banner loaded.
  bool waitReinitBanner = false;
  // "id;id;..." of the native ad floors, as last read or configured; empty until then.
  static std::string stepFloorECPMNative;

 private:
  std::string logName() const;
};

}  // namespace rodove::sdk
