#include "platform/adverty/adverty_sdk.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/main_thread_inbox.hpp"
#include "engine/core/statics.hpp"

namespace platform::adverty {
namespace {

struct State {
  AdvertySdk::Recorded recorded;
  engine::Event<> sessionActivated;
  engine::Event<> sessionActivationFailed;
  engine::Event<> sessionTerminated;
  engine::Event<AdvertyUnit&> unitActivated;
  engine::Event<AdvertyUnit&> unitActivationFailed;
  engine::Event<AdvertyUnit&> unitDeactivated;
  engine::Event<AdvertyUnit&> unitViewed;
  engine::Event<AdvertyUnit&> adDelivered;
  engine::Event<AdvertyUnit&> adCompleted;
};

State& state() {
  static State s;
  static const bool registered = engine::Statics::onReset([] { s = State{}; });
  (void)registered;
  return s;
}

std::string describe(const AdvertySdk::UserData& data) {
  return fmt::format("age={} gender={} consent {}", data.ageSegment, data.gender,
                     data.consentString
                         ? fmt::format("of {} characters", data.consentString->size())
                         : std::string("none"));
}

}  // namespace

AdvertySdk::Settings& AdvertySdk::settings() {
  return state().recorded.settings;
}

void AdvertySdk::Init(const UserData& userData, const void* /*unused*/) {
  State& s = state();
  s.recorded.userData = userData;
  const Settings& set = s.recorded.settings;
  engine::logDebug(fmt::format("adverty: init sandbox={} restricted={} key {} {}", set.sandboxMode,
                               set.restrictUserData, set.apiKey.empty() ? "missing" : "given",
                               describe(userData)));
  if (s.recorded.initialized) return;
  s.recorded.initialized = true;
  engine::MainThreadInbox::post([] { state().sessionActivated.raise(); });
}

bool AdvertySdk::isInitialized() {
  return state().recorded.initialized;
}

void AdvertySdk::UpdateUserData(const UserData& userData) {
  state().recorded.userData = userData;
  engine::logDebug("adverty: user data " + describe(userData));
}

void AdvertySdk::setMainCamera(engine::Camera* camera) {
  state().recorded.settings.mainCamera = camera;
}

engine::Event<>& AdvertySdk::sessionActivated() {
  return state().sessionActivated;
}
engine::Event<>& AdvertySdk::sessionActivationFailed() {
  return state().sessionActivationFailed;
}
engine::Event<>& AdvertySdk::sessionTerminated() {
  return state().sessionTerminated;
}
engine::Event<AdvertyUnit&>& AdvertySdk::unitActivated() {
  return state().unitActivated;
}
engine::Event<AdvertyUnit&>& AdvertySdk::unitActivationFailed() {
  return state().unitActivationFailed;
}
engine::Event<AdvertyUnit&>& AdvertySdk::unitDeactivated() {
  return state().unitDeactivated;
}
engine::Event<AdvertyUnit&>& AdvertySdk::unitViewed() {
  return state().unitViewed;
}
engine::Event<AdvertyUnit&>& AdvertySdk::adDelivered() {
  return state().adDelivered;
}
engine::Event<AdvertyUnit&>& AdvertySdk::adCompleted() {
  return state().adCompleted;
}

AdvertySdk::Recorded AdvertySdk::recorded() {
  return state().recorded;
}

}  // namespace platform::adverty
