#include "platform/odeeo/odeeo_sdk.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/main_thread_inbox.hpp"
#include "engine/core/statics.hpp"

namespace platform::odeeo {
namespace {

struct State {
  OdeeoSdk::Recorded recorded;
  engine::Event<> finished;
  engine::Event<std::string> failed;
};

State& state() {
  static State s;
  static const bool registered = engine::Statics::onReset([] { s = State{}; });
  (void)registered;
  return s;
}

}  // namespace

engine::Event<>& OdeeoSdk::onInitializationFinished() {
  return state().finished;
}

engine::Event<std::string>& OdeeoSdk::onInitializationFailed() {
  return state().failed;
}

void OdeeoSdk::initialize(const std::string& appKey, const std::string& packageName) {
  State& s = state();
  // The key is a credential: only whether there is one is worth a line.
  engine::logDebug(fmt::format("odeeo: initialize package={} key {}", packageName,
                               appKey.empty() ? "missing" : "given"));
  if (s.recorded.initialized) {
    engine::MainThreadInbox::post([] { state().failed.raise("already initialised"); });
    return;
  }
  s.recorded.initialized = true;
  s.recorded.keyGiven = !appKey.empty();
  s.recorded.packageName = packageName;
  engine::MainThreadInbox::post([] { state().finished.raise(); });
}

bool OdeeoSdk::isInitialized() {
  return state().recorded.initialized;
}

void OdeeoSdk::setConsent(bool granted, const std::string& consentString) {
  State& s = state();
  s.recorded.consentGranted = granted;
  s.recorded.consentString = consentString;
  // The consent string is the user's record: its length is enough to follow it in the log.
  engine::logDebug(fmt::format("odeeo: consent granted={} string of {} characters", granted,
                               consentString.size()));
}

void OdeeoSdk::onApplicationPause(bool paused) {
  state().recorded.paused = paused;
}

OdeeoSdk::Recorded OdeeoSdk::recorded() {
  return state().recorded;
}

}  // namespace platform::odeeo
