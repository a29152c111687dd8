#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "platform/firebase/dependency_status.hpp"
#include "platform/firebase/firebase_analytics.hpp"
#include "sdk/core/analytics/event_value.hpp"
#include "sdk/core/analytics/queue_log_fir.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/promo/promo_game_ob.hpp"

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

  // Raised on the main thread at the end of every parse that ran through.
  static engine::Event<> CBGetconfig;
  // 1 once a parse has begun (values were fetched and activated); 0 before.
  static int isFetchConfig;
  // The dependency check's result; UnavailableOther until it completes. Written on the
  // check's thread.
  static std::atomic<platform::firebase::DependencyStatus> dependencyStatus;
  // Read by nobody.
  static std::vector<std::function<void()>> initializedMethods;

  // 1 once the service is initialised: events then go to it directly.
  int statusInitFir = 0;
  int idxOther = 0;
  bool statelogData = false;
  std::string playerName;
  int countRewardAd4heart = 0;

  // The push-messaging token ("get_gcm_id"). A credential: never logged.
  static std::string gcm_id();
  static void gcm_id(const std::string& value);

  // The remote value of `key` once a parse has begun and when it is not empty; else `vdef`.
  static std::string FirConfigGet(const std::string& key, const std::string& vdef);
  static std::int64_t FirConfigGet(const std::string& key, std::int64_t vdef);
  static double FirConfigGet(const std::string& key, double vdef);
  // A user property of the service, once it is initialised.
  static void setUserProperty(const std::string& name, const std::string& property);
  // Queues a deferred step that waits 5 s and does nothing more.
  static void callUpdateGcm();

  // Main thread, once the dependencies are available: marks the service initialised,
  // starts messaging and the one fetch of the run, logs the login and sends the waiting
  // events in order.
  void InitializeFirebase();
  // Parses the activated remote values into the store and the facade's ads record, then
  // raises CBGetconfig. Any exception on the way is logged as "mysdk: ex=" and ends the
  // parse (what was applied stays; the event is not raised).
  void parserConfig();
  // Applies the per-country ad sections of the activated values again, for a country that
  // became known after they were parsed; guarded like parserConfig.
  void reparseCountrySections();

  // --- Game keys, the update check and the promotion lists ---

  // The game being promoted; forgotten when the promotion list changes.
  std::optional<PromoGameOb> gamePromoCurr;

  // Drops the promotion clicks older than 24 hours; once, when the hub is created.
  void checkOvertimePromoClick();

  // --- Cross-promotion (the list the promotion parser stores) ---

  // The attribution campaign of clicks and impressions.
  static constexpr const char* kCrossPromoCampaign = "cross_promo_campaign";

  // The game to promote now, kept in gamePromoCurr: the one stored as the next to promote
  // when it was not clicked in the last day, else the first game not clicked; the game after
  // it (wrapping round) not clicked becomes the next to promote. Its icons and those of the
  // games after it are fetched ahead. Nothing without a list or when every game was clicked.
  std::optional<PromoGameOb> getGamePromo();
  // Forgets the game being promoted and picks again.
  std::optional<PromoGameOb> nextGamePromo();
  // The first game not clicked whose icon is in the cache, else the first with one.
  std::optional<PromoGameOb> getGameHasIcon();
  // Up to `num` games for a row of tiles, from where the last row stopped: games not clicked
  // first, clicked ones filling what is left. Empty without a list.
  std::vector<PromoGameOb> getListGamePromo(int num);
  // Records the click (kept out for a day), tells the attribution service, picks again when
  // it was the game being promoted, and opens its link (one of at least 11 characters) or
  // its store page.
  void onClickPromoGame(const PromoGameOb& game);
  // Asks the image loader for the first icon of 5 games from `pkgstart` on (the first game
  // when it is empty or not listed), wrapping round, unless it is in the cache already.
  static void downLoadIconPromoGame(const std::vector<PromoGameOb>& listmemgames,
                                    const std::string& pkgstart);
  // Opens the update popup through SDKManager when the stored update asks for it: an
  // optional one (status 1) once and then again only after 30 hours, a forced one at every
  // check. On the first frame and after the update parser.
  void checkUpdate();
  // The parsers of the promotion list, the update object, the more-games list and the game
  // keys, run by parserConfig in this order. Each reads its remote keys and stores them; a
  // malformed value throws to the parse driver.
  void parserPromo();
  void parserUpdateGame();
  void parserMoregame();
  void parserCfGame();

 protected:
  // The first instance registers itself and loads the revenue settings from the store; a
  // later copy does nothing here.
  void awake() override;
  // The first frame of the instance starts the dependency check. A later copy stays inert:
  // one check and one fetch per run.
  void start() override;
  // The instance unsubscribes its messaging handlers.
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
  void onFetched();
  void parseSections();

  engine::EventToken tokenSubscription_ = 0;
  engine::EventToken messageSubscription_ = 0;
};

}  // namespace rodove::sdk
