#pragma once

#include <string>

#include "sdk/ads/ads_base.hpp"

namespace rodove::sdk {

// An adapter for a network the game keeps in its registry but does not serve through. It
// keeps the ad contract without a network behind it: a load keeps its callback first, then
// finds nothing to load and reports AD_LOAD_FAIL straight to it, on the caller's thread and
// inside the request; loaded queries answer 0; shows return false and report nothing. A load
// without a callback reports nothing and leaves nothing pending. No shell enables itself, so
// the facade's rotations skip it; it is reached only where the facade names its type id.
class AdsShell : public AdsBase {
 public:
  void tryLoadBanner() override;
  void loadBanner(AdCallBack cb) override;
  // AD_LOAD_FAIL to `cb`; false.
  bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) override;
  void hideBanner() override;
  void destroyBanner() override {}
  void clearCurrFull() override {}
  void tryLoadFull() override;
  void loadFull(AdCallBack cb) override;
  bool showFull(AdCallBack cb) override;
  void clearCurrGift() override {}
  void tryloadGift() override;
  void loadGift(AdCallBack cb) override;
  bool showGift(AdCallBack cb) override;
  // The shells have nothing to start: they stay disabled on purpose.
  void InitAds() override {}
  void AdsAwake() override {}
  int getFullLoaded() override { return 0; }
  int getGiftLoaded() override { return 0; }

 protected:
  // `logName` opens each of the adapter's log lines ("ads topon").
  AdsShell(int type, std::string logName);

  // A load that finds nothing running starts its format's ladder from its first floor here,
  // before its try; a shell without ladders has nothing to do.
  virtual void restartBannerLadder() {}
  virtual void restartFullLadder() {}
  virtual void restartGiftLadder() {}

  // Takes the callback out of `stored` and reports AD_LOAD_FAIL to it, when there is one.
  static void failStored(AdCallBack& stored);
  // AD_LOAD_FAIL to `cb` when it is given.
  static void fail(const AdCallBack& cb);

  const std::string logName_;
};

}  // namespace rodove::sdk
