#pragma once

namespace rodove::sdk {

class AdsBase;

// The facade's adapters that take default ad-unit ids from remote configuration: AdMob
// (adsAdmobMy), MAX (adsApplovinMax) and ironSource (adsIron). Null when the facade or the
// adapter is missing. Main thread.
class DefaultIdAdapters {
 public:
  static AdsBase* admob();
  static AdsBase* max();
  static AdsBase* iron();
};

}  // namespace rodove::sdk
