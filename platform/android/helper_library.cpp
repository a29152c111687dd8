#include "platform/android/helper_library.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/message_bus.hpp"
#include "engine/core/real_time_waiter.hpp"
#include "engine/core/statics.hpp"
#include "engine/core/wall_clock.hpp"
#include "platform/android/answer_thread.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/java_object.hpp"

namespace platform::android {
namespace {

using T = JavaType;
using Args = std::vector<JavaValue>;

struct State {
  std::mutex mutex;
  // The newest calls; a run of hours makes thousands, so older ones are dropped.
  std::deque<LibraryCall> calls;                 // guarded by mutex
  std::map<std::string, std::size_t> callCount;  // by method, guarded by mutex
  std::set<std::string> failing;                 // guarded by mutex
  bool openAdLoaded = false;                     // guarded by mutex
  // The app-open interval "configAppOpenAd" set, seconds; none until it is called.
  std::optional<int> openAdIntervalSeconds;  // guarded by mutex
  bool openAdAllowed = true;                 // guarded by mutex
  bool openAdRemoved = false;                // guarded by mutex
  bool signedIn = false;                     // guarded by mutex
  AnswerThread answers;
};

State& state() {
  static State s;
  static const bool registered = engine::Statics::onReset([] {
    s.answers.stop();
    std::lock_guard lock(s.mutex);
    s.calls.clear();
    s.callCount.clear();
    s.failing.clear();
    s.openAdLoaded = false;
    s.openAdIntervalSeconds.reset();
    s.openAdAllowed = true;
    s.openAdRemoved = false;
    s.signedIn = false;
  });
  (void)registered;
  return s;
}

// The simulated phone keeps half its memory free.
int freeMemoryMb() {
  return DeviceProfile::current().memoryMB / 2;
}

// Milliseconds shifted by the local offset at that instant: an offset of 120 minutes adds
// 7,200,000. The cast keeps the multiplication in 64 bits.
std::int64_t localTimeMs() {
  const auto& clock = engine::WallClock::current();
  const std::int64_t utc = clock.utcMilliseconds();
  return utc + static_cast<std::int64_t>(clock.localOffsetMinutes(utc)) * 60'000;
}

std::string advertisingId() {
  const DeviceProfile p = DeviceProfile::current();
  return p.limitedTracking ? DeviceProfile::kZeroAdvertisingId : p.advertisingId;
}

// A phone without a language setting answers null.
JavaValue languageAnswer() {
  const std::string language = DeviceProfile::current().language;
  if (language.empty()) return {};
  return language;
}

void sendAnswer(const char* method, std::string value,
                const char* object = HelperLibrary::kAnswerObject) {
  HelperLibrary::answerLater([object, method, value = std::move(value)] {
    engine::MessageBus::send(object, method, value);
  });
}

// The tracking request's answers, as the phone's permission codes: 3 allowed, 2 denied.
constexpr const char* kTrackingAllowed = "3";
constexpr const char* kTrackingDenied = "2";

// The consent form: shown, then its record, then the tracking question; a form that never
// answers sends nothing.
void answerConsent() {
  const DeviceProfile p = DeviceProfile::current();
  if (p.consent == ConsentAnswer::Never) {
    engine::logInfo("android: consent requested; the profile's user never answers the form");
    return;
  }
  engine::logInfo(std::string("android: consent requested; the profile's user ") +
                  (p.consent == ConsentAnswer::Granted ? "grants it" : "refuses it"));
  const char* bridge = HelperLibrary::kAdsBridgeObject;
  sendAnswer("AndroidCBOnShowCMP", "1", bridge);
  sendAnswer("AndroidCBCMP", p.consentRecord(), bridge);
  sendAnswer("requestIDFACallBack", p.limitedTracking ? kTrackingDenied : kTrackingAllowed, bridge);
}

// Wraps a method body with the call record, the log line and the failure knob.
JavaMethod method(const char* owner, const char* name, std::vector<JavaType> params,
                  JavaType result, std::function<JavaValue(const Args&)> body, bool logged = true) {
  // Keeps what follows the last dot, so "a.b.Name" gives "Name". Without a dot, npos + 1 wraps to
  // 0 and the whole name stays.
  const std::string shortOwner = std::string(owner).substr(std::string(owner).rfind('.') + 1);
  return {std::move(params), result,
          [owner, name, shortOwner, body = std::move(body), logged](const Args& args) {
            std::vector<std::string> shown;
            shown.reserve(args.size());
            for (const JavaValue& a : args) shown.push_back(describe(a));
            if (logged) {
              engine::logDebug(
                  fmt::format("android: {}.{}({})", shortOwner, name, fmt::join(shown, ", ")));
            }
            // Recorded before the failure check, so a call that is made to fail still shows up in
            // calls() and count(). It also comes after the log line, because it moves the texts
            // away.
            HelperLibrary::record(owner, name, std::move(shown));
            bool fail = false;
            {
              // Held for the lookup only: a body such as isOpenAdLoaded locks the same mutex and
              // would otherwise deadlock. The lookup goes by method name alone, so failing
              // "getCountryCode" hits both GameUtil and DeviceUtil.
              std::lock_guard lock(state().mutex);
              fail = state().failing.count(name) > 0;
            }
            if (fail) {
              throw JavaException(
                  "java.lang.IllegalStateException",
                  fmt::format("{}.{} failed on the simulated phone", shortOwner, name));
            }
            return body(args);
          }};
}

// What a phone would set its alarms to: "android: 2 daily notifications scheduled at 08:30,
// 19:00". The entries' times are all the desktop can show of them.
std::string scheduleLine(const std::string& text) {
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) {
    return "android: the notification schedule is not a JSON list; nothing is scheduled";
  }
  std::vector<std::string> times;
  for (const nlohmann::json& entry : list) {
    if (!entry.is_object()) continue;
    auto number = [&entry](const char* key) {
      const auto it = entry.find(key);
      return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    times.push_back(fmt::format("{:02}:{:02}", number("hour"), number("minus")));
  }
  return fmt::format("android: {} daily notifications scheduled at {}", times.size(),
                     fmt::join(times, ", "));
}

// The body of methods that have no effect beyond being logged and recorded.
JavaValue none(const Args&) {
  return {};
}

void addGameUtil(std::vector<JavaClassDef>& out) {
  const char* g = HelperLibrary::kGameUtil;
  JavaClassDef c{.name = g};
  auto add = [&](const char* name, std::vector<JavaType> params, JavaType result,
                 std::function<JavaValue(const Args&)> body, bool logged = true) {
    c.staticMethods.add(name, method(g, name, std::move(params), result, std::move(body), logged));
  };
  add("getCountryCode", {T::Object, T::Boolean}, T::String, [](const Args&) -> JavaValue {
    const std::string country = DeviceProfile::current().country;
    sendAnswer("HandleGetCountryCode", country);
    return country;
  });
  add("getLanguageCode", {T::Object}, T::String,
      [](const Args&) -> JavaValue { return languageAnswer(); });
  add("getAdsIdentify", {T::Object}, T::Void, [](const Args&) -> JavaValue {
    sendAnswer("HandleGetAdsIdentify", advertisingId());
    return {};
  });
  add("vibrate", {T::Object, T::Int, T::Int}, T::Void, none);
  add("setRemoveAds4OpenAds", {T::Object, T::Int}, T::Void, [](const Args& args) -> JavaValue {
    const auto* removed = std::get_if<int>(&args[1]);
    std::lock_guard lock(state().mutex);
    state().openAdRemoved = removed && *removed != 0;
    return {};
  });
  add("configAppOpenAd", {T::Object, T::Int, T::Int, T::Int, T::Int, T::String}, T::Void,
      [](const Args& args) -> JavaValue {
        const auto* interval = std::get_if<int>(&args[4]);
        std::lock_guard lock(state().mutex);
        state().openAdIntervalSeconds = interval ? *interval : 0;
        return {};
      });
  add("showAppOpenAd", {T::Boolean}, T::Void, none);
  add(
      "isOpenAdLoaded", {}, T::Boolean,
      [](const Args&) -> JavaValue {
        std::lock_guard lock(state().mutex);
        return state().openAdLoaded;
      },
      false);
  add("setAllowShowOpen", {T::Boolean}, T::Void, [](const Args& args) -> JavaValue {
    const auto* allowed = std::get_if<bool>(&args[0]);
    std::lock_guard lock(state().mutex);
    state().openAdAllowed = !allowed || *allowed;
    return {};
  });
  add("appReview", {T::Object}, T::Void, [](const Args&) -> JavaValue {
    engine::logInfo("android: the in-app review flow opens");
    return {};
  });
  add("ShowconsentCMP", {T::Object, T::Boolean}, T::Void, [](const Args&) -> JavaValue {
    answerConsent();
    return {};
  });
  add("getFreeMem", {T::Object}, T::Int, [](const Args&) -> JavaValue { return freeMemoryMb(); });
  add("setupEnviromentNotify", {T::Object, T::String, T::String}, T::Void, none);
  add("setupPushNotify", {T::Object, T::String}, T::Void, [](const Args& args) -> JavaValue {
    const auto* text = std::get_if<std::string>(&args[1]);
    engine::logInfo(scheduleLine(text ? *text : std::string()));
    return {};
  });
  add("switchFlash", {T::Object, T::Boolean}, T::Void, none);
  add("ScreenInfo", {T::Object}, T::Void, [](const Args&) -> JavaValue {
    const DeviceProfile p = DeviceProfile::current();
    engine::logInfo(fmt::format("android: screen {}x{}, dpi {}", p.screen ? p.screen->width : 0,
                                p.screen ? p.screen->height : 0, p.dpi ? *p.dpi : 0.0f));
    return {};
  });
  out.push_back(std::move(c));
}

// The game services sign the player in at once; there is no leaderboard screen to show.
void addGameServices(std::vector<JavaClassDef>& out) {
  const char* g = HelperLibrary::kGameServices;
  JavaClassDef c{.name = g};
  c.staticMethods.add("login", method(g, "login", {}, T::Void, [](const Args&) -> JavaValue {
                        std::lock_guard lock(state().mutex);
                        state().signedIn = true;
                        return {};
                      }));
  c.staticMethods.add("submitScore", method(g, "submitScore", {T::Int, T::String}, T::Void, none));
  c.staticMethods.add("showLeaderBoard", method(g, "showLeaderBoard", {}, T::Void, none));
  out.push_back(std::move(c));
}

void addTimeUtil(std::vector<JavaClassDef>& out) {
  const char* t = HelperLibrary::kTimeUtil;
  JavaClassDef c{.name = t};
  c.staticMethods.add("getTimeLocal",
                      method(
                          t, "getTimeLocal", {T::Object}, T::Long,
                          [](const Args&) -> JavaValue { return localTimeMs(); }, false));
  out.push_back(std::move(c));
}

// A DeviceUtil object answers the country through the listener it was built with.
JavaObjectRef makeDeviceUtil(const Args& args) {
  const auto* listenerRef = std::get_if<JavaObjectRef>(&args[1]);
  auto* listener = listenerRef ? dynamic_cast<JavaProxy*>(listenerRef->get()) : nullptr;
  // Refuses a null reference, an object that is no proxy, and a proxy for another interface, so
  // the methods below can rely on the listener's kind.
  if (!listener || listener->interfaceName() != HelperLibrary::kIFGetCountry) {
    throw JavaException(
        "java.lang.ClassCastException",
        std::string("the listener does not implement ") + HelperLibrary::kIFGetCountry);
  }
  const char* d = HelperLibrary::kDeviceUtil;
  auto object = std::make_shared<JavaObject>(d);
  // Held weakly, as a released proxy is collected on the Java side: its answers are dropped.
  std::weak_ptr<JavaObject> held = *listenerRef;
  // Defined on the object and not on the class, because the answer has to go to the listener this
  // object was built with.
  object->define(
      "getCountryCode",
      method(d, "getCountryCode", {T::Boolean}, T::String, [held](const Args&) -> JavaValue {
        const std::string country = DeviceProfile::current().country;
        HelperLibrary::answerLater([held, country] {
          // lock() gives an owning reference that keeps the listener alive during the call, or
          // null if it is already gone.
          if (JavaObjectRef listener = held.lock()) {
            listener->call("ongetCountry", country);
          }
        });
        return country;
      }));
  object->define("getLanguageCode",
                 method(d, "getLanguageCode", {}, T::String,
                        [](const Args&) -> JavaValue { return languageAnswer(); }));
  // Unlike the country, the id does not go to the listener but out on the message bus, as with
  // GameUtil.
  object->define("getAdsIdentify",
                 method(d, "getAdsIdentify", {}, T::Void, [](const Args&) -> JavaValue {
                   sendAnswer("HandleGetAdsIdentify", advertisingId());
                   return {};
                 }));
  return object;
}

void addDeviceUtil(std::vector<JavaClassDef>& out) {
  JavaClassDef c{.name = HelperLibrary::kDeviceUtil};
  c.constructors.push_back({{T::Object, T::Object}, makeDeviceUtil});
  out.push_back(std::move(c));
}

}  // namespace

std::vector<JavaClassDef> HelperLibrary::classes() {
  std::vector<JavaClassDef> out;
  addGameUtil(out);
  addTimeUtil(out);
  addDeviceUtil(out);
  addGameServices(out);
  return out;
}

std::vector<LibraryCall> HelperLibrary::calls() {
  std::lock_guard lock(state().mutex);
  return {state().calls.begin(), state().calls.end()};
}

std::vector<LibraryCall> HelperLibrary::calls(const std::string& method) {
  // calls() has released the mutex by the time it returns, so the filtering works on a private
  // copy.
  std::vector<LibraryCall> all = calls();
  std::erase_if(all, [&](const LibraryCall& c) { return c.method != method; });
  return all;
}

std::size_t HelperLibrary::count(const std::string& method) {
  std::lock_guard lock(state().mutex);
  const auto it = state().callCount.find(method);
  return it == state().callCount.end() ? 0 : it->second;
}

void HelperLibrary::clearCalls() {
  std::lock_guard lock(state().mutex);
  state().calls.clear();
  state().callCount.clear();
}

void HelperLibrary::record(std::string className, std::string method,
                           std::vector<std::string> args) {
  std::lock_guard lock(state().mutex);
  ++state().callCount[method];
  state().calls.push_back({std::move(className), std::move(method), std::move(args)});
  if (state().calls.size() > kMaxKeptCalls) state().calls.pop_front();
}

// Names form a set: setting one twice has no further effect, and a single call with false clears
// it.
void HelperLibrary::setFailing(const std::string& method, bool failing) {
  std::lock_guard lock(state().mutex);
  if (failing) {
    state().failing.insert(method);
  } else {
    state().failing.erase(method);
  }
}

bool HelperLibrary::socialSignedIn() {
  std::lock_guard lock(state().mutex);
  return state().signedIn;
}

void HelperLibrary::setOpenAdLoaded(bool loaded) {
  std::lock_guard lock(state().mutex);
  state().openAdLoaded = loaded;
}

bool HelperLibrary::wantsOpenAdAfter(std::int64_t awayMs) {
  std::lock_guard lock(state().mutex);
  const State& s = state();
  return s.openAdIntervalSeconds && s.openAdAllowed && !s.openAdRemoved &&
         awayMs >= static_cast<std::int64_t>(*s.openAdIntervalSeconds) * 1000;
}

// The delay and the answers switch are read at posting time. With answers off the answer is
// dropped, not queued, so switching them on later does not bring it back.
void HelperLibrary::answerLater(std::function<void()> answer) {
  const DeviceProfile p = DeviceProfile::current();
  if (!p.answers) return;
  state().answers.post(std::chrono::milliseconds(p.answerDelayMs), std::move(answer));
}

void HelperLibrary::waitForAnswers() {
  engine::RealTimeWaiter::settleAll();
}

}  // namespace platform::android
