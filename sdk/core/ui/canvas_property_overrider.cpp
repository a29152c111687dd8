#include "sdk/core/ui/canvas_property_overrider.hpp"

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/ui_rect.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/java_object.hpp"

namespace rodove::sdk {
namespace {

using platform::android::JavaObjectRef;
using platform::android::JavaType;
using platform::android::JavaValue;

const bool kResetRegistered =
    engine::Statics::onReset([] { CanvasPropertyOverrider::navigationBarHeight = 0; });

// A java.lang.Runnable whose run() calls the action.
class RunnableProxy final : public platform::android::JavaProxy {
 public:
  explicit RunnableProxy(std::function<void()> action) : JavaProxy("java.lang.Runnable") {
    define("run", {{}, JavaType::Void, [action = std::move(action)](const auto&) {
                     action();
                     return JavaValue();
                   }});
  }
};

}  // namespace

int CanvasPropertyOverrider::navigationBarHeight = 0;

void CanvasPropertyOverrider::awake() {
  UpdateCanvasProperty();
}

void CanvasPropertyOverrider::UpdateCanvasProperty() {
  if (!isSafeCanvas) return;
  auto* rect = get<engine::UiRect>();
  const int height = engine::Screen::height();
  if (!rect || height <= 0) return;
  const engine::ScreenRect safe = engine::Screen::safeArea();
  rect->anchorHigh = {1.0f, (safe.y + safe.height) / static_cast<float>(height)};
}

void CanvasPropertyOverrider::GetNavigationBarHeight() {
  try {
    const JavaObjectRef resources =
        platform::android::currentActivity()->call<JavaObjectRef>("getResources");
    const int id = resources->call<int>("getIdentifier", std::string("navigation_bar_height"),
                                        std::string("dimen"), std::string("android"));
    if (id < 1) return;
    navigationBarHeight = resources->call<int>("getDimensionPixelSize", id);
  } catch (const std::exception& e) {
    engine::logWarning(std::string("mysdk: ex=") + e.what());
  }
}

void CanvasPropertyOverrider::RunOnAndroidUiThread(std::function<void()> action) {
  try {
    const JavaObjectRef runnable = std::make_shared<RunnableProxy>(std::move(action));
    platform::android::currentActivity()->call("runOnUiThread", runnable);
  } catch (const std::exception& e) {
    engine::logWarning(std::string("mysdk: ex=") + e.what());
  }
}

engine::ScreenRect CanvasPropertyOverrider::offset() {
  return {0.0f, 0.0f, 0.0f, static_cast<float>(navigationBarHeight)};
}

}  // namespace rodove::sdk
