#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "platform/firebase/firebase_analytics.hpp"
#include "sdk/core/analytics/event_value.hpp"
#include "sdk/core/analytics/queue_log_fir.hpp"
#include "sdk/core/prefs_key.hpp"

namespace rodove::sdk {

// The SDK's hub over the configuration service: analytics events and ad revenue (this
// header's first half) and the service's start-up. One instance in the first scene; the
// static entries work before it exists (events wait in listWaitLog). Main thread.
class DUViviriv final : public engine::Component {
 public:
  // The registered instance, or null when none exists.
  static DUViviriv* Instance();

  // --- Analytics and ad revenue ---

  // Events waiting for the service: kept from process start, including events logged before
  // this object exists, and sent in order when the service is ready.
  static std::vector<QueueLogFir> listWaitLog;
  // A daily-revenue report goes out each time the revenue since the last one reaches this
  // (USD).
  static float ValueDailyAdRevenew;
  // AdMob paid values are divided by this ("ad_va_divide").
  static std::int64_t AdmobRevenewDivide;
  // 1: AdMob revenue is posted to attribution ("is_log_admob_va2af").
  static int isLogAdmobRevenueAppsFlyer;
  // 1: ironSource revenue served by Google networks is also posted to attribution as AdMob
  // revenue ("is_log_admob_va2af_me").
  static int isLogAdmobRevenueAppsFlyerinMe;
  // Percentage of paid values that is reported ("mem_va_of_ad_postfir").
  static int perPostAdVa;

  // The one entry for analytics events: to the configuration service once it is ready
  // (queued until then), and always to the engine's analytics at once. Parameters go out as
  // texts.
  static void logEvent(const std::string& name);
  static void logEvent(const std::string& name, const EventParams& params);

  // A paid event of an AdMob ad. typeAds: 0 banner, 1 interstitial, 2 rewarded, 3 app-open,
  // 4 native. Worked case: 5000 micros at 100 % with the divisor 1000000000 report
  // 0.000005 and add 5000 to the AdMob lifetime value.
  static void logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                   const std::string& currencyCode, std::int64_t rvalueMicros);
  // A paid ironSource impression (revenue in USD).
  static void logEventAdsPaidIron(const std::string& adunitId, const std::string& adSource,
                                  const std::string& adunitName, const std::string& adformat,
                                  double rrevenue, const std::string& countrycode,
                                  const std::string& netplacement);
  // A paid MAX impression (revenue in USD).
  static void logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                 const std::string& adSource, const std::string& adformat,
                                 double rrevenue, const std::string& countrycode,
                                 const std::string& netplacement);

  // --- The configuration service ---

  // 1 once the service is initialised: events then go to it directly.
  int statusInitFir = 0;

  // The service is ready (its dependencies are available): marks it initialised, logs the
  // login and sends the waiting events in order.
  void InitializeFirebase();

 protected:
  // The first instance registers itself and loads the revenue settings from the store; a
  // later copy does nothing here.
  void awake() override;
  void onDestroy() override;

 private:
  using FirebaseParams = std::vector<platform::firebase::AnalyticsParameter>;
  struct UsdPaidEvent;

  // The steps an ironSource and a MAX paid event share; `newva` is already scaled.
  static void logUsdPaid(const UsdPaidEvent& kind, const std::string& adunitId,
                         const std::string& adSource, const std::string& unitName,
                         const std::string& adformat, double newva, const std::string& countrycode,
                         const std::string& netplacement);

  static bool firebaseReady();
  // The impression and, when `ltv` reaches the threshold, the daily revenue.
  static void logEventAdsPaid(const FirebaseParams& params, double ltv);
  static void logEventTroasAdrevenue(double ltv);
  // An event built here goes to the service when it is ready, else waits in listWaitLog.
  static void sendOrQueue(const std::string& name, FirebaseParams params);
  // Adds an ironSource or MAX revenue (already scaled) to its accumulator; the combined
  // total since the last daily report.
  static double addUsdRevenue(const PrefsKey<float>& accumulator, double revenue);
  void flushWaitLog();
};

}  // namespace rodove::sdk
