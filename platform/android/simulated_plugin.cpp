#include "platform/android/simulated_plugin.hpp"

#include "engine/core/engine.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/test_ad_screen.hpp"

namespace platform::android {
namespace {

bool inWindow() {
  return engine::Engine::exists() && !engine::Engine::current().options().headless;
}

}  // namespace

SimulatedPlugin::SimulatedPlugin(std::string className, JavaObjectRef listener, int type,
                                 AdNetworkScript script)
    : JavaObject(std::move(className)),
      listener_(std::move(listener)),
      network_(type, std::move(script), SimulatedAdNetwork::Delivery::OwnThread) {
  if (inWindow()) {
    closesByButton_ = true;
    for (ShowAnswer* show : {&network_.script.fullShow, &network_.script.giftShow}) {
      if (*show == ShowAnswer::Closes) *show = ShowAnswer::StaysOpen;
    }
  }
}

SimulatedPlugin::~SimulatedPlugin() = default;

AdNetworkScript SimulatedPlugin::profileScript(int type) {
  const DeviceProfile profile = DeviceProfile::current();
  const auto found = profile.adNetworks.find(type);
  return found == profile.adNetworks.end() ? testAdScript() : found->second;
}

std::vector<PluginCall> SimulatedPlugin::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<PluginCall> SimulatedPlugin::calls(const std::string& method) const {
  std::vector<PluginCall> found;
  for (PluginCall& call : calls()) {
    if (call.method == method) found.push_back(std::move(call));
  }
  return found;
}

void SimulatedPlugin::callBack(std::string callback, std::vector<JavaValue> args) {
  network_.postNow(
      [this, callback = std::move(callback), args = std::move(args)] { tell(callback, args); });
}

void SimulatedPlugin::tell(const std::string& callback, std::vector<JavaValue> args) {
  if (listener_) listener_->invoke(callback, args, JavaType::Void);
}

void SimulatedPlugin::command(const std::string& method, std::vector<JavaType> params,
                              JavaType result,
                              std::function<JavaValue(const std::vector<JavaValue>&)> body) {
  std::string descriptor = descriptorOf(params, result);
  define(method, {std::move(params), result,
                  [this, method, descriptor, body = std::move(body)](const auto& a) {
                    PluginCall call{.method = method, .descriptor = descriptor, .args = {}};
                    for (const JavaValue& v : a) call.args.push_back(describe(v));
                    {
                      std::lock_guard lock(mutex_);
                      calls_.push_back(std::move(call));
                    }
                    return body(a);
                  }});
}

void SimulatedPlugin::load(Format format, const std::string& on, const std::string& adsId) {
  unitIds_[static_cast<int>(format)] = adsId;
  network_.load(format, [this, on](AdAnswer answer) {
    if (answer == AdAnswer::LoadOk) tell(on + "Loaded");
    if (answer == AdAnswer::LoadFail) tell(on + "LoadFail", {std::string(kNoFill)});
  });
}

bool SimulatedPlugin::showFullScreen(Format format, const std::string& on,
                                     const std::string& impression,
                                     const std::string& networkName) {
  const bool gift = format == Format::Gift;
  const AdNetworkScript& script = network_.script;
  network_.setPaidListener([this, on, precision = script.paidPrecision,
                            currency = script.paidCurrency](std::int64_t micros) {
    tell(on + "PaidEvent", {precision, currency, micros});
  });
  const bool shown = network_.show(format, [this, on, impression](AdAnswer answer) {
    switch (answer) {
      case AdAnswer::Show:
        tell(on + "Showed");
        tell(impression);
        break;
      case AdAnswer::ShowFail:
        tell(on + "FailedToShow", {std::string(kShowFailed)});
        break;
      case AdAnswer::RewardOk:
        tell("onGiftReward");
        break;
      case AdAnswer::Close:
        tell(on + "Dismissed");
        break;
      default:
        break;
    }
  });
  const ShowAnswer answer = gift ? script.giftShow : script.fullShow;
  if (!shown || !engine::Engine::exists() || answer == ShowAnswer::Fails) return shown;
  std::weak_ptr<SimulatedPlugin> self = weak_from_this();
  const bool rewarded = gift && script.rewardEarned;
  TestAdScreen::Settings settings{
      .network = networkName,
      .adUnitId = unitIds_[static_cast<int>(format)],
      .seconds = script.showSeconds,
      .rewarded = rewarded,
  };
  if (closesByButton_) {
    settings.onClose = [self, format, rewarded] {
      if (auto plugin = self.lock()) plugin->network_.end(format, AdAnswer::Close, rewarded);
    };
  }
  TestAdScreen::open(engine::Engine::current().scene(), std::move(settings));
  return shown;
}

}  // namespace platform::android
