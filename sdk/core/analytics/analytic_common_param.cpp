#include "sdk/core/analytics/analytic_common_param.hpp"

#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Slot = RegisteredInstance<AnalyticCommonParam>;

// These texts are the stored names. Changing one makes its counter start again at 0 and leaves the
// number saved under the old name unread.
const PrefsKey<int> kCountShowAdsFull{"analy_pr_countShowAdsFull", 0};
const PrefsKey<int> kCountShowAdsGift{"analy_pr_countShowAdsGift", 0};
const PrefsKey<int> kSpendMoneyBuySkin{"analy_pr_spendMoneyBuySkin", 0};
const PrefsKey<int> kSelectCurrentGun{"analy_pr_selectCurrentGun", 0};
const PrefsKey<int> kSpendMoneyBuyGun{"analy_pr_spendMoneyBuyGun", 0};
const PrefsKey<int> kTotalEarnMoney{"analy_pr_totalEarnMoney", 0};

}  // namespace

AnalyticCommonParam* AnalyticCommonParam::Instance() {
  return Slot::get();
}

// Nothing else is set up here, so the result of the claim is not looked at.
void AnalyticCommonParam::awake() {
  Slot::claim(this);
}

void AnalyticCommonParam::onDestroy() {
  Slot::release(this);
}

// clang-format off
int AnalyticCommonParam::countShowAdsFull() { return kCountShowAdsFull.get(); }
// Replaces the stored number and does not add to it: to count one show, a caller passes
// countShowAdsFull() + 1.
void AnalyticCommonParam::countShowAdsFull(int v) { kCountShowAdsFull.set(v); }
int AnalyticCommonParam::countShowAdsGift() { return kCountShowAdsGift.get(); }
void AnalyticCommonParam::countShowAdsGift(int v) { kCountShowAdsGift.set(v); }
int AnalyticCommonParam::spendMoneyBuySkin() { return kSpendMoneyBuySkin.get(); }
void AnalyticCommonParam::spendMoneyBuySkin(int v) { kSpendMoneyBuySkin.set(v); }
int AnalyticCommonParam::selectCurrentGun() { return kSelectCurrentGun.get(); }
void AnalyticCommonParam::selectCurrentGun(int v) { kSelectCurrentGun.set(v); }
int AnalyticCommonParam::spendMoneyBuyGun() { return kSpendMoneyBuyGun.get(); }
void AnalyticCommonParam::spendMoneyBuyGun(int v) { kSpendMoneyBuyGun.set(v); }
int AnalyticCommonParam::totalEarnMoney() { return kTotalEarnMoney.get(); }
void AnalyticCommonParam::totalEarnMoney(int v) { kTotalEarnMoney.set(v); }
// clang-format on

}  // namespace rodove::sdk
