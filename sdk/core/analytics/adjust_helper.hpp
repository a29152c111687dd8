#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "sdk/core/analytics/adjust_event_name.hpp"
#include "sdk/core/analytics/my_adjust_event.hpp"

namespace rodove::sdk {

// The attribution-analytics record. No attribution-analytics service stands behind it in
// this system, so its events go nowhere: the mediation, the resource store and start-up call
// it at their places, and it only checks that it exists.
class AdjustHelper final : public engine::Component {
 public:
  // Shown by no operation.
  static constexpr const char* errorMsgEditor = "the analytics record cannot run in the editor";
  static constexpr const char* errorMsgStart = "the analytics record is already started";
  static constexpr const char* errorMsgPlatform =
      "the analytics record has no build for this platform";

  AdjustHelper();

  // The registered instance, or null.
  static AdjustHelper* Instance();

  bool eventBuffering = false;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = false;
  // Placeholders: no token is configured.
  std::string appTokenAndroid = "app_token_android";
  std::string appTokeniOS = "app_token_ios";
  std::vector<MyAdjustEvent> listEvent{MyAdjustEvent("AdsFull"), MyAdjustEvent("AdsGift"),
                                       MyAdjustEvent("AdsTotal")};
  bool isInit = false;

  // Main thread. Sends nothing.
  static void LogEvent(AdjustEventName name, const std::map<std::string, std::string>& params);
  static bool IsEditor() { return false; }

 protected:
  // The first instance registers itself, not yet initialised.
  void awake() override;
  void onDestroy() override;
  // Nothing to tell at a pause: no attribution service stands behind the helper.
  void onApplicationPause(bool) override {}
};

}  // namespace rodove::sdk
