#include "platform/android/app_lifecycle.hpp"

#include <cstdint>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/message_bus.hpp"
#include "engine/core/monotonic_clock.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "platform/android/helper_library.hpp"

namespace platform::android {
namespace {

// The real-time reading at which the application went to the background; none while it is
// in the foreground. Main thread.
std::optional<std::int64_t>& leftAt() {
  static std::optional<std::int64_t> at;
  static const bool registered = engine::Statics::onReset([] { at.reset(); });
  (void)registered;
  return at;
}

void tellBridge(const char* method, const char* text) {
  engine::MessageBus::send(HelperLibrary::kAdsBridgeObject, method, text);
}

}  // namespace

AppLifecycle& AppLifecycle::CreateInScene(engine::Scene& scene) {
  engine::GameObject& object = scene.create("AppLifecycle");
  scene.keepAcrossLoads(object);
  return object.add<AppLifecycle>();
}

void AppLifecycle::toBackground() {
  if (leftAt()) return;
  leftAt() = engine::MonotonicClock::now();
  engine::logInfo("android: the application goes to the background");
  if (engine::Engine::exists()) engine::Engine::current().setApplicationPaused(true);
  tellBridge("gameIsResignActive", "");
}

void AppLifecycle::toForeground() {
  if (!leftAt()) return;
  const std::int64_t awayMs = engine::MonotonicClock::now() - *leftAt();
  leftAt().reset();
  engine::logInfo("android: the application comes back to the foreground");
  if (engine::Engine::exists()) engine::Engine::current().setApplicationPaused(false);
  tellBridge("gameIsBecomeActive", "");
  if (HelperLibrary::wantsOpenAdAfter(awayMs)) tellBridge("showOpenAd", "onResume");
}

bool AppLifecycle::inBackground() {
  return leftAt().has_value();
}

void AppLifecycle::onApplicationFocus(bool focused) {
  if (focused) {
    toForeground();
  } else {
    toBackground();
  }
}

}  // namespace platform::android
