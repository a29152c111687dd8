#include "platform/firebase/remote_config.hpp"

#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/statics.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/net/reachability.hpp"
#include "platform/firebase/stand_in_settings.hpp"
#include "platform/firebase/stand_in_workers.hpp"

namespace platform::firebase {
namespace {

using Values = std::map<std::string, std::string>;

// Written on the main thread only: the worker hands its result over through postToMain.
struct State {
  FetchInfo info;
  // Holds a value from a successful fetch until the next activation. An empty map still counts as
  // fetched, and activating it clears the active values.
  std::optional<Values> fetched;
  Values active;
};

State& state() {
  static State s;
  static const bool registered = engine::Statics::onReset([] { s = State{}; });
  (void)registered;
  return s;
}

// The pointer leads into the active map, so it must be used before an activation replaces that
// map.
const std::string* find(const std::string& key) {
  const Values& active = state().active;
  auto it = active.find(key);
  return it == active.end() ? nullptr : &it->second;
}

}  // namespace

void RemoteConfig::fetch(std::int64_t, std::function<void(TaskOutcome)> done) {
  const StandInSettings& settings = StandInSettings::current();
  if (!settings.fetchAnswers) return;
  // An offline phone reaches no server: its fetch fails, whatever values there are to serve.
  const bool online = engine::Reachability::isReachable();
  // Without a delay the answer is awaited, so even a short headless run gets it.
  const auto start =
      settings.fetchDelay.count() > 0 ? StandInWorkers::run : StandInWorkers::runAwaited;
  start([values = online ? settings.remoteValues : std::nullopt, delay = settings.fetchDelay,
         throttled = settings.fetchThrottled,
         done = std::move(done)](std::stop_token stop) mutable {
    if (delay.count() > 0 && !StandInWorkers::waitFor(stop, delay)) return;
    StandInWorkers::postToMain([values = std::move(values), throttled, done = std::move(done)] {
      State& s = state();
      if (throttled || !values) {
        s.info.lastFetchStatus = LastFetchStatus::Failure;
        s.info.lastFetchFailureReason =
            throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
        if (done) done(TaskOutcome::Faulted);
        return;
      }
      s.info.lastFetchStatus = LastFetchStatus::Success;
      s.info.fetchTimeMs = engine::WallClock::current().utcMilliseconds();
      s.fetched = std::move(values);
      if (done) done(TaskOutcome::Completed);
    });
  });
}

FetchInfo RemoteConfig::fetchInfo() {
  return state().info;
}

void RemoteConfig::activate(std::function<void(bool changed)> done) {
  State& s = state();
  bool changed = false;
  if (s.fetched) {
    // Compared before the move empties the slot. A second activation without a new fetch reports
    // false.
    changed = *s.fetched != s.active;
    s.active = std::move(*s.fetched);
    s.fetched.reset();
  }
  StandInWorkers::postToMain([changed, done = std::move(done)] {
    if (done) done(changed);
  });
}

std::string RemoteConfig::getString(const std::string& key) {
  const std::string* value = find(key);
  return value ? *value : std::string();
}

std::int64_t RemoteConfig::getLong(const std::string& key) {
  const std::string* value = find(key);
  std::int64_t number = 0;
  if (!value) return 0;
  // The whole text must be a number: "50" gives 50, while "50ms", "1.5" and an out-of-range value
  // give 0.
  auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), number);
  return ec == std::errc() && end == value->data() + value->size() ? number : 0;
}

double RemoteConfig::getDouble(const std::string& key) {
  const std::string* value = find(key);
  double number = 0.0;
  if (!value) return 0.0;
  // from_chars ignores the locale, so "1.5" reads the same on each machine; trailing characters
  // again give 0.
  auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), number);
  return ec == std::errc() && end == value->data() + value->size() ? number : 0.0;
}

}  // namespace platform::firebase
