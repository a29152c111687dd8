#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/android/java_class_def.hpp"

namespace platform::android {

// One call that reached the simulated phone: class, method and its arguments as text.
struct LibraryCall {
  std::string className;
  std::string method;
  std::vector<std::string> args;
};

// The maker's Android helper library on the simulated phone: "rodove.plugin.util.GameUtil",
// "TimeUtil" and "DeviceUtil". It answers from the device profile, records its calls and
// sends its asynchronous answers (country, advertising id) as messages to the scene object
// named kAnswerObject from its own thread, after the profile's latency, unless the profile
// says it never answers. The consent form answers the ads bridge (kAdsBridgeObject) the same
// way, as the profile's "consent" says, followed by the tracking answer. Knobs let tests make a
// method fail or an app-open ad be loaded. Any thread.
class HelperLibrary {
 public:
  static constexpr const char* kGameUtil = "rodove.plugin.util.GameUtil";
  static constexpr const char* kTimeUtil = "rodove.plugin.util.TimeUtil";
  static constexpr const char* kDeviceUtil = "rodove.plugin.util.DeviceUtil";
  static constexpr const char* kIFGetCountry = "rodove.plugin.util.IFGetCountry";
  // Sign-in, scores and the leaderboard screen of the game services.
  static constexpr const char* kGameServices = "rodove.plugin.util.GameServicesUtil";
  // The scene object the library addresses its answers to.
  static constexpr const char* kAnswerObject = "GameHelper";
  // The scene object it addresses the app-open, lifecycle, consent and tracking messages to.
  static constexpr const char* kAdsBridgeObject = "GameAdsHelperBridge";

  static std::vector<JavaClassDef> classes();

  // How many of the newest calls are kept: a game hour makes a few hundred, and a record of
  // every call would grow with the length of the run.
  static constexpr std::size_t kMaxKeptCalls = 1000;

  // The newest calls (at most kMaxKeptCalls), oldest first.
  static std::vector<LibraryCall> calls();
  // The kept calls of one method.
  static std::vector<LibraryCall> calls(const std::string& method);
  // How often `method` was called since the start or clearCalls, dropped calls included.
  static std::size_t count(const std::string& method);
  static void clearCalls();
  static void record(std::string className, std::string method, std::vector<std::string> args);

  // A failing method throws "java.lang.IllegalStateException" to its caller.
  static void setFailing(const std::string& method, bool failing);
  // Whether the game services' "login" has signed the player in (a failing one does not).
  static bool socialSignedIn();
  // What "isOpenAdLoaded" answers (false: the desktop has no app-open ad).
  static void setOpenAdLoaded(bool loaded);
  // Whether a return to the foreground after `awayMs` of real time asks the game for an
  // app-open ad: only once "configAppOpenAd" has set the interval (its seconds), with app-open
  // ads allowed ("setAllowShowOpen") and not removed ("setRemoveAds4OpenAds"), and only when
  // the application was away at least that interval.
  static bool wantsOpenAdAfter(std::int64_t awayMs);

  // Runs `answer` on the library's thread once the profile's latency has passed on the
  // engine's real-time clock; dropped when the profile says the library never answers.
  static void answerLater(std::function<void()> answer);
  // Blocks until every answer due by the real-time clock's present reading has been sent
  // (tests: a later one comes as the clock is moved). Main thread.
  static void waitForAnswers();
};

}  // namespace platform::android
