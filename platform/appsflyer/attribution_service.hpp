#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/appsflyer/conversion_listener.hpp"

namespace platform::appsflyer {

using TextMap = std::vector<std::pair<std::string, std::string>>;

// Which mediation served a revenue post.
enum class MediationNetwork { GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3 };

// One ad-revenue post of the ad-revenue module.
struct AdRevenue {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
  double revenue = 0.0;
  std::string currency;
  TextMap extras;
};

struct InAppEvent {
  std::string name;
  TextMap values;
};

// One call of the cross-promotion module: a click on a promoted game or an impression of one.
struct CrossPromotion {
  enum class Kind { Click, Impression };
  Kind kind = Kind::Click;
  // The promoted game's id with the service.
  std::string appId;
  std::string campaign;
  TextMap parameters;
};

// The attribution stand-in: host, the ad-revenue module, start-up with the conversion
// listener, in-app events and revenue posts. Nothing leaves the machine: posts and events are
// written to the debug log and kept (the newest kKept of each) for whoever checks them. The
// conversion answer comes from AttributionProfile and reaches the listener on the main thread
// the frame after start(). Main thread.
class AttributionService {
 public:
  static constexpr const char* kStandardHost = "attribution.invalid";
  static constexpr std::size_t kKept = 1000;

  static void setHost(const std::string& prefix, const std::string& host);
  static void startAdRevenue();
  static void setAdRevenueDebug(bool on);
  // `listener` may be null (no conversion data is asked for); it must stay alive until it
  // is replaced or forgotten (forgetListener).
  static void init(const std::string& devKey, const std::string& appId,
                   ConversionListener* listener);
  static void setDebug(bool on);
  // Starts the service; with a listener, its conversion answer follows on the next frame.
  static void start();
  // A listener that goes away calls this; answers still on their way are then dropped.
  static void forgetListener(const ConversionListener* listener);

  // Throws std::logic_error when the ad-revenue module was not started.
  static void logAdRevenue(const AdRevenue& post);
  static void sendEvent(const std::string& name, const TextMap& values);
  // The cross-promotion module. On a phone the click also opens the promoted game's store
  // page; the desktop has no store, so the caller opens the page through the phone stand-in.
  static void attributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                    const TextMap& parameters);
  static void recordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                           const TextMap& parameters);

  // The service's own log: "appsflyer: <tag>: <text>" in the debug log.
  static void log(const std::string& tag, const std::string& text);
  // A conversion or attribution text as key and value texts in the order of the text;
  // numbers, booleans and nested values in their JSON form, null as "". Text that is not a
  // JSON object gives no entries and one log line.
  static TextMap conversionDataToDictionary(const std::string& text);

  static bool started();
  static const std::string& host();
  static std::vector<AdRevenue> revenuePosts();
  static std::vector<InAppEvent> inAppEvents();
  static std::vector<CrossPromotion> crossPromotions();
};

}  // namespace platform::appsflyer
