#include "sdk/core/analytics/analytic_common_param.hpp"

#include "sdk/core/prefs_base.hpp"
#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Slot = RegisteredInstance<AnalyticCommonParam>;

int readCounter(const char* key) {
  return PrefsBase::Instance().getInt(key, 0);
}

void writeCounter(const char* key, int value) {
  PrefsBase::Instance().setInt(key, value);
}

}  // namespace

AnalyticCommonParam* AnalyticCommonParam::Instance() {
  return Slot::get();
}

void AnalyticCommonParam::awake() {
  Slot::claim(this);
}

void AnalyticCommonParam::onDestroy() {
  Slot::release(this);
}

// clang-format off
int AnalyticCommonParam::countShowAdsFull() { return readCounter("analy_pr_countShowAdsFull"); }
void AnalyticCommonParam::countShowAdsFull(int v) { writeCounter("analy_pr_countShowAdsFull", v); }
int AnalyticCommonParam::countShowAdsGift() { return readCounter("analy_pr_countShowAdsGift"); }
void AnalyticCommonParam::countShowAdsGift(int v) { writeCounter("analy_pr_countShowAdsGift", v); }
int AnalyticCommonParam::spendMoneyBuySkin() { return readCounter("analy_pr_spendMoneyBuySkin"); }
void AnalyticCommonParam::spendMoneyBuySkin(int v) { writeCounter("analy_pr_spendMoneyBuySkin", v); }
int AnalyticCommonParam::selectCurrentGun() { return readCounter("analy_pr_selectCurrentGun"); }
void AnalyticCommonParam::selectCurrentGun(int v) { writeCounter("analy_pr_selectCurrentGun", v); }
int AnalyticCommonParam::spendMoneyBuyGun() { return readCounter("analy_pr_spendMoneyBuyGun"); }
void AnalyticCommonParam::spendMoneyBuyGun(int v) { writeCounter("analy_pr_spendMoneyBuyGun", v); }
int AnalyticCommonParam::totalEarnMoney() { return readCounter("analy_pr_totalEarnMoney"); }
void AnalyticCommonParam::totalEarnMoney(int v) { writeCounter("analy_pr_totalEarnMoney", v); }
// clang-format on

}  // namespace rodove::sdk
