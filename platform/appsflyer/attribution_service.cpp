#include "platform/appsflyer/attribution_service.hpp"

#include <deque>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/main_thread_inbox.hpp"
#include "engine/core/statics.hpp"
#include "platform/appsflyer/attribution_profile.hpp"

namespace platform::appsflyer {
namespace {

struct State {
  std::string host;
  bool adRevenueStarted = false;
  bool initialised = false;
  bool started = false;
  ConversionListener* listener = nullptr;
  // Raised whenever the listener changes, so an answer posted for an earlier one is dropped.
  unsigned listenerGeneration = 0;
  std::deque<AdRevenue> posts;
  std::deque<InAppEvent> events;
  std::deque<CrossPromotion> promotions;
};

State& state() {
  static State s;
  static const bool registered = engine::Statics::onReset([] { s = State{}; });
  (void)registered;
  return s;
}

// Bounds the memory used: once the list exceeds kKept items the oldest is dropped, so readers see
// the latest ones, oldest first.
template <class T>
void keep(std::deque<T>& list, T item) {
  list.push_back(std::move(item));
  if (list.size() > AttributionService::kKept) list.pop_front();
}

// Each pair brings its own leading space, as in " a=1 b=2", so the result can follow other text
// directly and an empty map adds nothing.
std::string describe(const TextMap& values) {
  std::string text;
  for (const auto& [key, value] : values) text += fmt::format(" {}={}", key, value);
  return text;
}

void deliverConversion(unsigned generation) {
  State& s = state();
  // With init (generation 1), start, then init again (generation 2), the answer posted with 1
  // stops here and the new listener waits for its own start.
  if (!s.listener || s.listenerGeneration != generation) return;
  // Read at delivery, so a profile set between start and this point still counts.
  const AttributionProfile& profile = AttributionProfile::current();
  if (profile.conversionData) {
    s.listener->onConversionDataSuccess(*profile.conversionData);
  } else {
    s.listener->onConversionDataFail(profile.conversionError);
  }
}

}  // namespace

void AttributionService::setHost(const std::string& prefix, const std::string& host) {
  // Prefix "a" and host "b.com" give "a.b.com"; an empty prefix adds no dot.
  state().host = prefix.empty() ? host : prefix + "." + host;
}

void AttributionService::startAdRevenue() {
  state().adRevenueStarted = true;
}

// The stand-in writes its lines whatever the switch says: there is no more detail to turn on.
void AttributionService::setAdRevenueDebug(bool) {}

void AttributionService::init(const std::string& devKey, const std::string& appId,
                              ConversionListener* listener) {
  State& s = state();
  s.initialised = true;
  s.listener = listener;
  ++s.listenerGeneration;
  // The key is a credential: only whether there is one is worth a line.
  engine::logDebug(fmt::format("appsflyer: init app={} key {} conversion listener {}", appId,
                               devKey.empty() ? "missing" : "given", listener ? "set" : "none"));
}

// As setAdRevenueDebug: nothing more to turn on.
void AttributionService::setDebug(bool) {}

void AttributionService::start() {
  State& s = state();
  if (!s.initialised) {
    engine::logWarning("appsflyer: start before init; nothing started");
    return;
  }
  s.started = true;
  if (!s.listener) return;
  const unsigned generation = s.listenerGeneration;
  // Captures the number rather than the listener pointer, which could be gone by the time the
  // message runs. Each start posts another answer.
  engine::MainThreadInbox::post([generation] { deliverConversion(generation); });
}

void AttributionService::forgetListener(const ConversionListener* listener) {
  State& s = state();
  // A listener that has already been replaced must not remove its successor.
  if (s.listener != listener) return;
  s.listener = nullptr;
  ++s.listenerGeneration;
}

void AttributionService::logAdRevenue(const AdRevenue& post) {
  State& s = state();
  // Checked before logging and storing, so a refused post leaves no trace.
  if (!s.adRevenueStarted) throw std::logic_error("the ad revenue module is not started");
  engine::logDebug(fmt::format("appsflyer: ad revenue network={} mediation={} revenue={} {}{}",
                               post.monetizationNetwork, static_cast<int>(post.mediationNetwork),
                               post.revenue, post.currency, describe(post.extras)));
  keep(s.posts, post);
}

void AttributionService::sendEvent(const std::string& name, const TextMap& values) {
  engine::logDebug(fmt::format("appsflyer: in-app event {}{}", name, describe(values)));
  keep(state().events, InAppEvent{name, values});
}

void AttributionService::log(const std::string& tag, const std::string& text) {
  engine::logDebug(fmt::format("appsflyer: {}: {}", tag, text));
}

TextMap AttributionService::conversionDataToDictionary(const std::string& text) {
  TextMap entries;
  // The last argument turns parse exceptions off, so bad text yields a discarded value, tested
  // below. The ordered type keeps the entries in the order of the text.
  const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    engine::logWarning("appsflyer: conversion data is not a JSON object; no entries");
    return entries;
  }
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_string()) {
      entries.emplace_back(key, value.get<std::string>());
    } else if (value.is_null()) {
      entries.emplace_back(key, "");
    } else {
      // Numbers, booleans and nested values become compact JSON text: true gives "true" and [1, 2]
      // gives "[1,2]". Invalid UTF-8 is replaced, where the default handler would throw.
      entries.emplace_back(key,
                           value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
  }
  return entries;
}

bool AttributionService::started() {
  return state().started;
}

const std::string& AttributionService::host() {
  return state().host;
}

void AttributionService::attributeAndOpenStore(const std::string& appId,
                                               const std::string& campaign,
                                               const TextMap& parameters) {
  engine::logDebug(fmt::format("appsflyer: cross-promotion click {} campaign {}{}", appId, campaign,
                               describe(parameters)));
  keep(state().promotions,
       CrossPromotion{CrossPromotion::Kind::Click, appId, campaign, parameters});
}

void AttributionService::recordCrossPromoteImpression(const std::string& appId,
                                                      const std::string& campaign,
                                                      const TextMap& parameters) {
  engine::logDebug(fmt::format("appsflyer: cross-promotion impression {} campaign {}{}", appId,
                               campaign, describe(parameters)));
  keep(state().promotions,
       CrossPromotion{CrossPromotion::Kind::Impression, appId, campaign, parameters});
}

std::vector<CrossPromotion> AttributionService::crossPromotions() {
  const auto& promotions = state().promotions;
  return {promotions.begin(), promotions.end()};
}

std::vector<AdRevenue> AttributionService::revenuePosts() {
  const auto& posts = state().posts;
  // A copy, so the caller's list is unaffected by later posts or a reset.
  return {posts.begin(), posts.end()};
}

std::vector<InAppEvent> AttributionService::inAppEvents() {
  const auto& events = state().events;
  return {events.begin(), events.end()};
}

}  // namespace platform::appsflyer
