/*
 * Brings the configuration service up in a chain of asynchronous steps and serves its values
 * afterwards. awake claims the single instance, start launches the dependency check, and a good
 * result leads on the main thread to InitializeFirebase, then onFetched, activation and
 * parserConfig. The callbacks hold no hub pointer: they ask Instance again and do nothing when the
 * hub is gone. The state is mostly static, so it outlives a hub, and isFetchConfig decides whether
 * FirConfigGet reads remote values or returns the caller's default.
 */
#include "sdk/core/du_viviriv.hpp"

#include <fmt/format.h>

#include "engine/analytics/custom_events.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "platform/firebase/firebase_analytics.hpp"
#include "platform/firebase/firebase_app.hpp"
#include "platform/firebase/firebase_messaging.hpp"
#include "platform/firebase/remote_config.hpp"
#include "sdk/core/analytics/analytics_keys.hpp"
#include "sdk/core/config/config_keys.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/registered_instance.hpp"
#include "sdk/core/sdk_util.hpp"

namespace rodove::sdk {

using platform::firebase::DependencyStatus;
using platform::firebase::FirebaseMessaging;
using platform::firebase::RemoteConfig;

engine::Event<> DUViviriv::CBGetconfig;
int DUViviriv::isFetchConfig = 0;
std::atomic<DependencyStatus> DUViviriv::dependencyStatus{DependencyStatus::UnavailableOther};
std::vector<std::function<void()>> DUViviriv::initializedMethods;

namespace {

using Slot = RegisteredInstance<DUViviriv>;

// One fetch per run, whatever creates hubs.
bool fetchStarted = false;

// Puts the static state back to its start-up values; clearing fetchStarted lets the next run fetch
// again.
const bool kResetRegistered = engine::Statics::onReset([] {
  DUViviriv::CBGetconfig.clear();
  DUViviriv::isFetchConfig = 0;
  DUViviriv::dependencyStatus = DependencyStatus::UnavailableOther;
  DUViviriv::initializedMethods.clear();
  fetchStarted = false;
});

// The SDK's own waits run in real time: an ad that freezes the game's clock cannot stall them.
engine::Routine waitFiveSeconds() {
  co_await engine::waitRealSeconds(5.0);
}

}  // namespace

DUViviriv* DUViviriv::Instance() {
  return Slot::get();
}

std::string DUViviriv::gcm_id() {
  return ConfigKeys::kGcmId.get();
}

void DUViviriv::gcm_id(const std::string& value) {
  ConfigKeys::kGcmId.set(value);
}

void DUViviriv::awake() {
  // A copy that loses the claim leaves before it can reload the shared revenue settings or send a
  // second "Login".
  if (!Slot::claim(this)) return;
  isLogAdmobRevenueAppsFlyer = AnalyticsKeys::kLogAdmobRevenueToAttribution.get();
  isLogAdmobRevenueAppsFlyerinMe = AnalyticsKeys::kLogGoogleRevenueOfIronToAttribution.get();
  AdmobRevenewDivide = AnalyticsKeys::loadAdmobDivide();
  engine::CustomEvents::send("Login", {{"Login", "1"}});
  checkOvertimePromoClick();
  // The waiting events are kept: those logged before this object existed are sent with the
  // rest once the service is ready.
}

void DUViviriv::start() {
  // The test comes first because the lines below reset static state: a later copy that set
  // isFetchConfig to 0 would send FirConfigGet back to its defaults.
  if (Slot::get() != this) {
    engine::logDebug("mysdk: fir a later hub copy stays inert");
    return;
  }
  engine::logDebug("mysdk: fir start, checking dependencies");
  checkUpdate();
  statusInitFir = 0;
  isFetchConfig = 0;
  perPostAdVa = AnalyticsKeys::kPercentReported.get();
  dependencyStatus = DependencyStatus::UnavailableOther;
  // The result comes on the check's thread: only the status is written there, the rest is
  // handed to the main thread, where the hub is looked up again (it may be gone by then).
  platform::firebase::FirebaseApp::checkAndFixDependencies([](DependencyStatus status) {
    // Runs on the check's thread, which is why the status is atomic. It is stored on failure too,
    // so readers can see the reason.
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
      engine::logWarning(std::string("mysdk: Could not resolve all Firebase dependencies:") +
                         platform::firebase::nameOf(status));
      return;
    }
    // Created before the task is queued, so the default app is there when InitializeFirebase uses
    // messaging, remote configuration and analytics.
    platform::firebase::FirebaseApp::createDefault();
    MainThreadDispatcher::Enqueue([] {
      if (DUViviriv* hub = Instance()) hub->InitializeFirebase();
    });
  });
}

void DUViviriv::onDestroy() {
  // Just the registered hub gets to InitializeFirebase, so a later copy has no subscriptions to
  // remove.
  if (Slot::get() == this) {
    FirebaseMessaging::TokenReceived().unsubscribe(tokenSubscription_);
    FirebaseMessaging::MessageReceived().unsubscribe(messageSubscription_);
  }
  Slot::release(this);
}

void DUViviriv::InitializeFirebase() {
  engine::logInfo("mysdk: duvIviriv InitializeFirebase");
  // Set before the rest, while the waiting events go out last, after the login event.
  statusInitFir = 1;
  // Token and messages arrive on messaging threads; the work is done on the main thread.
  tokenSubscription_ = FirebaseMessaging::TokenReceived().subscribe([](std::string token) {
    MainThreadDispatcher::Enqueue([token = std::move(token)] {
      // An empty token is dropped, so the stored one survives.
      if (!token.empty()) gcm_id(token);
    });
  });
  messageSubscription_ =
      FirebaseMessaging::MessageReceived().subscribe([](platform::firebase::RemoteMessage) {
        MainThreadDispatcher::Enqueue([] { SdkUtil::logd("mysdk: fir message received"); });
      });
  FirebaseMessaging::setTokenRegistrationOnInitEnabled(true);
  // The flag is static and is not cleared when the fetch fails, so a hub created later in the same
  // run starts no second one.
  if (!fetchStarted) {
    fetchStarted = true;
    // The outcome is ignored here because onFetched reads the status from fetchInfo.
    RemoteConfig::fetch(0, [](platform::firebase::TaskOutcome) {
      if (DUViviriv* hub = Instance()) hub->onFetched();
    });
  }
  platform::firebase::FirebaseAnalytics::logEvent(
      platform::firebase::FirebaseAnalytics::kEventLogin);
  flushWaitLog();
}

void DUViviriv::onFetched() {
  const platform::firebase::FetchInfo info = RemoteConfig::fetchInfo();
  // Leaving here skips activation and the parse, so CBGetconfig is not raised for a failed fetch.
  if (info.lastFetchStatus != platform::firebase::LastFetchStatus::Success) {
    SdkUtil::logd("mysdk: fir fetch did not succeed; nothing applied");
    return;
  }
  const engine::DateTime fetchTime = SdkUtil::timeStamp2DateTime(info.fetchTimeMs);
  engine::logInfo(fmt::format("mysdk: fir Remote data loaded and ready (last fetch time {0}-{1}).",
                              SdkUtil::toTimestamp(fetchTime), SdkUtil::CurrentTimeMilis()));
  // The activation flag is ignored: the parse runs whatever it reports.
  RemoteConfig::activate([](bool) {
    if (DUViviriv* hub = Instance()) hub->parserConfig();
  });
}

std::string DUViviriv::FirConfigGet(const std::string& key, const std::string& vdef) {
  if (isFetchConfig != 1) return vdef;
  std::string value = RemoteConfig::getString(key);
  return value.empty() ? vdef : value;
}

std::int64_t DUViviriv::FirConfigGet(const std::string& key, std::int64_t vdef) {
  // Emptiness is tested on the text because a missing key reads as the number 0. With vdef 5, a
  // remote "0" gives 0 and a missing key gives 5.
  if (isFetchConfig != 1 || RemoteConfig::getString(key).empty()) return vdef;
  return RemoteConfig::getLong(key);
}

double DUViviriv::FirConfigGet(const std::string& key, double vdef) {
  if (isFetchConfig != 1 || RemoteConfig::getString(key).empty()) return vdef;
  return RemoteConfig::getDouble(key);
}

void DUViviriv::setUserProperty(const std::string& name, const std::string& property) {
  // Unlike events, a property set too early is not queued; the caller has to set it again once the
  // service is ready.
  if (firebaseReady()) platform::firebase::FirebaseAnalytics::setUserProperty(name, property);
}

void DUViviriv::callUpdateGcm() {
  MainThreadDispatcher::Enqueue(waitFiveSeconds());
}

}  // namespace rodove::sdk
