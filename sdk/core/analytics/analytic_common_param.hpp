#pragma once

#include "engine/core/component.hpp"

namespace rodove::sdk {

// Analytics counters kept in the store ("analy_pr_" keys, 0 until written). The mediation
// counts interstitial and rewarded shows here. Main thread.
class AnalyticCommonParam final : public engine::Component {
 public:
  // The registered instance, or null.
  static AnalyticCommonParam* Instance();

  static int countShowAdsFull();
  static void countShowAdsFull(int value);
  static int countShowAdsGift();
  static void countShowAdsGift(int value);
  static int spendMoneyBuySkin();
  static void spendMoneyBuySkin(int value);
  static int selectCurrentGun();
  static void selectCurrentGun(int value);
  static int spendMoneyBuyGun();
  static void spendMoneyBuyGun(int value);
  static int totalEarnMoney();
  static void totalEarnMoney(int value);
  // What was spent on guns; skins are not counted in it.
  static int totalSpendMoney() { return spendMoneyBuyGun(); }

  // The counters live in the store; there is nothing to load or save.
  void LoadData() {}
  void saveData() {}

 protected:
  // The first instance registers itself.
  void awake() override;
  void onDestroy() override;
};

// An empty analytics helper; nothing uses it.
class AnaLyticHelper {};

}  // namespace rodove::sdk
