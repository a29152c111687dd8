#include "sdk/core/analytics/apps_flyer_helper_script.hpp"

#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "platform/appsflyer/attribution_profile.hpp"
#include "platform/appsflyer/attribution_service.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/core/analytics/analytics_keys.hpp"
#include "sdk/core/analytics/conversion_json.hpp"
#include "sdk/core/analytics/media_source_type.hpp"
#include "sdk/core/api/log_event_api.hpp"
#include "sdk/core/registered_instance.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {

using platform::appsflyer::AttributionService;

namespace {

using Slot = RegisteredInstance<AppsFlyerHelperScript>;

}  // namespace

AppsFlyerHelperScript* AppsFlyerHelperScript::Instance() {
  return Slot::get();
}

// The keys are filled before the claim, so an instance that does not become the registered one has
// them too.
void AppsFlyerHelperScript::awake() {
  const auto& profile = platform::appsflyer::AttributionProfile::current();
  devKey = profile.devKey;
  appID = profile.appId;
  Slot::claim(this);
}

void AppsFlyerHelperScript::start() {
  AttributionService::setHost("", AttributionService::kStandardHost);
  AttributionService::startAdRevenue();
  AttributionService::setAdRevenueDebug(isDebug);
  // The listener is a plain pointer to this object, which is why onDestroy has to take it back.
  // With getConversionData off, no listener is passed.
  AttributionService::init(devKey, appID, getConversionData ? this : nullptr);
  AttributionService::setDebug(isDebug);
  AttributionService::start();
}

// The listener goes first, so that the service does not call an object that is being destroyed.
void AppsFlyerHelperScript::onDestroy() {
  AttributionService::forgetListener(this);
  Slot::release(this);
}

void AppsFlyerHelperScript::onConversionDataSuccess(const std::string& conversionData) {
  SDKManager* manager = SDKManager::Instance();
  // What the source and campaign were before this answer, for the summary line.
  MediaSourceType mediaType =
      manager ? manager->mediaType : static_cast<MediaSourceType>(AnalyticsKeys::kMediaType.get());
  std::string campaign = manager ? manager->mediaCampain : AnalyticsKeys::kMediaCampaign.get();
  ConversionJson json;
  for (const auto& [key, value] : AttributionService::conversionDataToDictionary(conversionData)) {
    if (key == "media_source") {
      mediaType = mediaSourceFromText(value);
      // Without the start-up object the source is still stored for the next launch.
      if (manager) manager->mediaType = mediaType;
      // Stored as the enum's number, so renumbering MediaSourceType would change what already
      // saved values mean.
      AnalyticsKeys::kMediaType.set(static_cast<int>(mediaType));
    } else if (key == "campaign") {
      campaign = value;
      if (manager) manager->mediaCampain = value;
      AnalyticsKeys::kMediaCampaign.set(value);
    }
    if (isLogCon >= 1) {
      engine::logDebug(fmt::format("mysdk: AF data conversion key={0}, value={1}", key, value));
      json.add(key, value);
    }
  }
  // Tested after the loop, on the final value: an answer without "media_source" is judged by the
  // source known before it. The status is only cleared here; an ironSource answer leaves it as it
  // was.
  if (mediaType != MediaSourceType::ironsource_int) {
    if (AdsHelperHooks* ads = AdsHelperHooks::current()) ads->statusLogicIron = 0;
  }
  // Counts down once per answer, not per pair. Starting from 1, the first answer is posted with
  // all its pairs, and the second is neither collected nor posted.
  if (isLogCon >= 1) {
    Myapi::LogEventApi::Instance().LogEvent(Myapi::MyEventLog::AdsMaxConversionData, json.close());
    --isLogCon;
  }
  engine::logInfo(
      fmt::format("mysdk: AF mediaType={}, meiaCampain={}", nameOf(mediaType), campaign));
}

// A failure leaves the stored source and campaign alone and does not use up isLogCon, so a later
// successful answer is still posted.
void AppsFlyerHelperScript::onConversionDataFail(const std::string& error) {
  AttributionService::log("didReceiveConversionDataWithError", error);
}

void AppsFlyerHelperScript::onAppOpenAttribution(const std::string& attributionData) {
  AttributionService::log("onAppOpenAttribution", attributionData);
  // Converted as the service hands it over; nothing here uses it.
  (void)AttributionService::conversionDataToDictionary(attributionData);
}

void AppsFlyerHelperScript::onAppOpenAttributionFailure(const std::string& error) {
  AttributionService::log("onAppOpenAttributionFailure", error);
}

void AppsFlyerHelperScript::attributeAndOpenStore(
    const std::string& appid, const std::string& campaign,
    const std::vector<std::pair<std::string, std::string>>& params) {
  AttributionService::attributeAndOpenStore(appid, campaign, params);
}

void AppsFlyerHelperScript::recordCrossPromoteImpression(
    const std::string& appid, const std::string& campaign,
    const std::vector<std::pair<std::string, std::string>>& params) {
  AttributionService::recordCrossPromoteImpression(appid, campaign, params);
}

// Goes straight to the service; nothing is queued here.
void AppsFlyerHelperScript::logEvent(
    const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& params) {
  AttributionService::sendEvent(eventName, params);
}

}  // namespace rodove::sdk
