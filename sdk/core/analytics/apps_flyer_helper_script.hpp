#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "platform/appsflyer/conversion_listener.hpp"

namespace rodove::sdk {

// The attribution start-up and the conversion-data handler. One instance in the first scene;
// the service's answers arrive on the main thread.
class AppsFlyerHelperScript final : public engine::Component,
                                    public platform::appsflyer::ConversionListener {
 public:
  // The registered instance, or null.
  static AppsFlyerHelperScript* Instance();

  // Deployment configuration, filled from the attribution profile when the object is
  // created. The key is a credential: it is never written to the log.
  std::string devKey;
  std::string appID;
  std::string UWPAppID;
  bool isDebug = false;
  bool getConversionData = true;
  // Conversion answers still to post to the event-log server in this run.
  int isLogCon = 1;

  // Reads the source and campaign, stores them, steers the ironSource logic and posts the
  // first answer of the run to the event-log server.
  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  // An in-app event of the attribution service.
  void logEvent(const std::string& eventName,
                const std::vector<std::pair<std::string, std::string>>& params = {});
  // The cross-promotion calls of the service, for the promoted game `appid`.
  static void attributeAndOpenStore(const std::string& appid, const std::string& campaign,
                                    const std::vector<std::pair<std::string, std::string>>& params);
  static void recordCrossPromoteImpression(
      const std::string& appid, const std::string& campaign,
      const std::vector<std::pair<std::string, std::string>>& params);

 protected:
  // The first instance registers itself.
  void awake() override;
  // The service's start-up, on the first frame.
  void start() override;
  void onDestroy() override;
};

}  // namespace rodove::sdk
