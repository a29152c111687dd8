// The analytics entry of DUViviriv: events, the waiting queue and its flush.
#include <utility>

#include "engine/analytics/custom_events.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "sdk/core/analytics/analytics_keys.hpp"
#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {

using platform::firebase::AnalyticsParameter;
using platform::firebase::FirebaseAnalytics;

// Events logged before Firebase is ready, oldest first. The list is static, so it fills even while
// no hub exists, and it has no length limit until flushWaitLog empties it.
std::vector<QueueLogFir> DUViviriv::listWaitLog;
// resetAnalyticsStatics repeats these starting values, so a change to one has to be made in both
// places.
float DUViviriv::ValueDailyAdRevenew = 0.003f;
std::int64_t DUViviriv::AdmobRevenewDivide = AnalyticsKeys::kDefaultAdmobDivide;
int DUViviriv::isLogAdmobRevenueAppsFlyer = AnalyticsKeys::kDefaultOn;
int DUViviriv::isLogAdmobRevenueAppsFlyerinMe = AnalyticsKeys::kDefaultOn;
int DUViviriv::perPostAdVa = AnalyticsKeys::kDefaultPercentReported;

namespace {

// Resets memory only; the values kept in the store under AnalyticsKeys are not touched.
void resetAnalyticsStatics() {
  DUViviriv::listWaitLog.clear();
  DUViviriv::ValueDailyAdRevenew = 0.003f;
  DUViviriv::AdmobRevenewDivide = AnalyticsKeys::kDefaultAdmobDivide;
  DUViviriv::isLogAdmobRevenueAppsFlyer = AnalyticsKeys::kDefaultOn;
  DUViviriv::isLogAdmobRevenueAppsFlyerinMe = AnalyticsKeys::kDefaultOn;
  DUViviriv::perPostAdVa = AnalyticsKeys::kDefaultPercentReported;
}

// Exists for its initialiser, which registers the reset while static objects are being set up.
const bool kResetRegistered = engine::Statics::onReset(resetAnalyticsStatics);

// Numbers become texts on this path. Revenue events go through sendOrQueue instead, which keeps
// their typed values.
std::vector<AnalyticsParameter> asTexts(const EventParams& params) {
  std::vector<AnalyticsParameter> texts;
  texts.reserve(params.size());
  for (const auto& [name, value] : params) texts.push_back({name, value.text()});
  return texts;
}

engine::CustomEvents::Parameters mirrorOf(const EventParams& params) {
  engine::CustomEvents::Parameters texts;
  texts.reserve(params.size());
  for (const auto& [name, value] : params) texts.emplace_back(name, value.text());
  return texts;
}

}  // namespace

// Also false while no hub is registered, so events logged that early are queued and not lost.
bool DUViviriv::firebaseReady() {
  const DUViviriv* hub = Instance();
  return hub && hub->statusInitFir == 1;
}

void DUViviriv::logEvent(const std::string& name) {
  if (firebaseReady()) {
    FirebaseAnalytics::logEvent(name);
    engine::logDebug("mysdk: fir log1 event=" + name);
  } else {
    listWaitLog.push_back(QueueLogFir{name, {}, std::nullopt});
    engine::logDebug("mysdk: fir memlog=" + name);
  }
  // The engine's own analytics gets the event at once, even when the Firebase copy waits. The
  // flush therefore must not send it here again.
  engine::CustomEvents::send(name);
}

void DUViviriv::logEvent(const std::string& name, const EventParams& params) {
  if (firebaseReady()) {
    FirebaseAnalytics::logEvent(name, asTexts(params));
    engine::logDebug("mysdk: fir log2 event=" + name);
  } else {
    // The parameters wait in their original form and are turned into texts at the flush.
    listWaitLog.push_back(QueueLogFir{name, params, std::nullopt});
    engine::logDebug("mysdk: fir memlog=" + name);
  }
  engine::CustomEvents::send(name, mirrorOf(params));
}

// For events whose parameters are already built. Unlike logEvent, it does not pass them to
// CustomEvents. The parameters are taken by value so that they can be moved into the queue.
void DUViviriv::sendOrQueue(const std::string& name, FirebaseParams params) {
  if (firebaseReady()) {
    FirebaseAnalytics::logEvent(name, params);
    return;
  }
  // The service is not initialised yet: the event waits with the others, in order.
  listWaitLog.push_back(QueueLogFir{name, {}, std::move(params)});
  engine::logDebug("mysdk: fir memlog=" + name);
}

// Sends without asking firebaseReady, so it is to be called only once the service is initialised.
void DUViviriv::flushWaitLog() {
  // Taken out first: nothing sent here may queue again, but the list must not change under
  // the loop either way.
  std::vector<QueueLogFir> waiting = std::move(listWaitLog);
  // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
  listWaitLog.clear();
  for (const QueueLogFir& event : waiting) {
    // builtParams marks an event from sendOrQueue and is used as it stands; without it the event
    // came from logEvent, and memdic is converted. An empty memdic gives an empty list and the
    // log21 line.
    const FirebaseParams params = event.builtParams ? *event.builtParams : asTexts(event.memdic);
    FirebaseAnalytics::logEvent(event.nameevent, params);
    engine::logDebug((params.empty() ? "mysdk: fir log21 event=" : "mysdk: fir log11 event=") +
                     event.nameevent);
  }
}

}  // namespace rodove::sdk
