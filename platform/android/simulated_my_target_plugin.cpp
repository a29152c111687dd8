#include "platform/android/simulated_my_target_plugin.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/statics.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/test_ad_screen.hpp"
#include "platform/android/test_banner_strip.hpp"

namespace platform::android {
namespace {

using T = JavaType;
using Args = std::vector<JavaValue>;
using Format = SimulatedAdNetwork::Format;

struct Registry {
  std::mutex mutex;
  std::vector<std::weak_ptr<SimulatedMyTargetPlugin>> plugins;  // guarded by mutex
};

Registry& registry() {
  static Registry r;
  static const bool registered = engine::Statics::onReset([] {
    std::lock_guard lock(r.mutex);
    r.plugins.clear();
  });
  (void)registered;
  return r;
}

// The listener methods of a format start with these.
const char* prefix(Format format) {
  switch (format) {
    case Format::Full:
      return "onFull";
    case Format::Gift:
      return "onGift";
    default:
      return "onBanner";
  }
}

AdNetworkScript profileScript() {
  const DeviceProfile profile = DeviceProfile::current();
  const auto found = profile.adNetworks.find(kMyTargetType);
  return found == profile.adNetworks.end() ? testAdScript() : found->second;
}

bool inWindow() {
  return engine::Engine::exists() && !engine::Engine::current().options().headless;
}

}  // namespace

JavaClassDef SimulatedMyTargetPlugin::classDef() {
  JavaClassDef def{.name = kClassName};
  def.constructors.push_back({{T::Object, T::Object}, [](const Args& a) -> JavaObjectRef {
                                const auto* listener = std::get_if<JavaObjectRef>(&a[1]);
                                auto plugin = std::make_shared<SimulatedMyTargetPlugin>(
                                    listener ? *listener : nullptr);
                                Registry& r = registry();
                                std::lock_guard lock(r.mutex);
                                std::erase_if(r.plugins, [](const auto& p) { return p.expired(); });
                                r.plugins.push_back(plugin);
                                return plugin;
                              }});
  return def;
}

std::vector<std::shared_ptr<SimulatedMyTargetPlugin>> SimulatedMyTargetPlugin::instances() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<std::shared_ptr<SimulatedMyTargetPlugin>> alive;
  for (const auto& weak : r.plugins) {
    if (auto plugin = weak.lock()) alive.push_back(std::move(plugin));
  }
  return alive;
}

SimulatedMyTargetPlugin::SimulatedMyTargetPlugin(JavaObjectRef listener)
    : JavaObject(kClassName),
      listener_(std::move(listener)),
      network_(kMyTargetType, profileScript(), SimulatedAdNetwork::Delivery::OwnThread) {
  if (inWindow()) {
    closesByButton_ = true;
    for (ShowAnswer* show : {&network_.script.fullShow, &network_.script.giftShow}) {
      if (*show == ShowAnswer::Closes) *show = ShowAnswer::StaysOpen;
    }
  }
  defineCommands();
}

SimulatedMyTargetPlugin::~SimulatedMyTargetPlugin() = default;

std::vector<PluginCall> SimulatedMyTargetPlugin::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<PluginCall> SimulatedMyTargetPlugin::calls(const std::string& method) const {
  std::vector<PluginCall> found;
  for (PluginCall& call : calls()) {
    if (call.method == method) found.push_back(std::move(call));
  }
  return found;
}

void SimulatedMyTargetPlugin::callBack(std::string callback, std::vector<JavaValue> args) {
  network_.postNow(
      [this, callback = std::move(callback), args = std::move(args)] { tell(callback, args); });
}

void SimulatedMyTargetPlugin::tell(const std::string& callback, std::vector<JavaValue> args) {
  if (listener_) listener_->invoke(callback, args, T::Void);
}

void SimulatedMyTargetPlugin::command(
    const std::string& method, std::vector<JavaType> params, JavaType result,
    std::function<JavaValue(const std::vector<JavaValue>&)> body) {
  std::string descriptor = descriptorOf(params, result);
  define(method, {std::move(params), result,
                  [this, method, descriptor, body = std::move(body)](const Args& a) {
                    PluginCall call{.method = method, .descriptor = descriptor, .args = {}};
                    for (const JavaValue& v : a) call.args.push_back(describe(v));
                    {
                      std::lock_guard lock(mutex_);
                      calls_.push_back(std::move(call));
                    }
                    return body(a);
                  }});
}

void SimulatedMyTargetPlugin::load(Format format, const std::string& adsId) {
  unitIds_[std::min(static_cast<int>(format), 2)] = adsId;
  const std::string on = prefix(format);
  network_.load(format, [this, on](AdAnswer answer) {
    if (answer == AdAnswer::LoadOk) tell(on + "Loaded");
    if (answer == AdAnswer::LoadFail) tell(on + "LoadFail", {std::string(kNoFill)});
  });
}

bool SimulatedMyTargetPlugin::show(Format format) {
  const bool gift = format == Format::Gift;
  const std::string on = prefix(format);
  const AdNetworkScript& script = network_.script;
  network_.setPaidListener([this, on, precision = script.paidPrecision,
                            currency = script.paidCurrency](std::int64_t micros) {
    tell(on + "PaidEvent", {precision, currency, micros});
  });
  const bool shown = network_.show(format, [this, on](AdAnswer answer) {
    switch (answer) {
      case AdAnswer::Show:
        tell(on + "Showed");
        tell(on + "Impresstion");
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
  std::weak_ptr<SimulatedMyTargetPlugin> self = weak_from_this();
  const bool rewarded = gift && script.rewardEarned;
  TestAdScreen::Settings settings{
      .network = "myTarget",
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

TestBannerStrip* SimulatedMyTargetPlugin::strip() {
  if (!engine::Engine::exists()) return nullptr;
  if (!strip_) {
    strip_ = TestBannerStrip::create(engine::Engine::current().scene(), "TestBannerMyTarget")
                 .gameObject()
                 .handle();
  }
  return strip_->get<TestBannerStrip>();
}

void SimulatedMyTargetPlugin::showBanner(const std::string& adsId,
                                         const BannerPlacement& placement) {
  // The plugin's one banner command: it loads the banner of `adsId` when it is not there yet
  // and places it either way.
  if (!network_.hasAd(Format::Banner)) {
    load(Format::Banner, adsId);
  } else if (network_.script.paidValueMicros > 0) {
    const AdNetworkScript& script = network_.script;
    network_.post([this, precision = script.paidPrecision, currency = script.paidCurrency,
                   micros = script.paidValueMicros] {
      tell("onBannerImpression");
      tell("onBannerPaidEvent", {precision, currency, micros});
    });
  } else {
    network_.post([this] { tell("onBannerImpression"); });
  }
  bannerText_ = "Test banner · myTarget · " + adsId;
  if (TestBannerStrip* banner = strip()) banner->show(bannerText_, placement);
}

void SimulatedMyTargetPlugin::defineCommands() {
  const auto none = [](const Args&) { return JavaValue(); };
  command("Initialize", {}, T::Void, none);
  command("addTestDevice", {T::String}, T::Void, none);
  command("setTestMode", {T::Boolean}, T::Void, none);
  command("setBannerPos", {T::Int, T::Int, T::Float}, T::Void, [this](const Args& a) {
    if (TestBannerStrip* banner = strip(); banner && !bannerText_.empty()) {
      banner->show(bannerText_, {.pos = fromJava<int>(a[0]),
                                 .width = static_cast<float>(fromJava<int>(a[1])),
                                 .dxCenter = fromJava<float>(a[2])});
    }
    return JavaValue();
  });
  command("showBanner", {T::String, T::Int, T::Int, T::Int, T::Boolean, T::Float}, T::Void,
          [this](const Args& a) {
            showBanner(fromJava<JavaString>(a[0]).value_or(""),
                       {.pos = fromJava<int>(a[1]),
                        .width = static_cast<float>(fromJava<int>(a[2])),
                        .dxCenter = fromJava<float>(a[5])});
            return JavaValue();
          });
  command("hideBanner", {}, T::Void, [this](const Args&) {
    if (engine::Engine::exists()) {
      if (engine::GameObject* object = strip_.get()) object->get<TestBannerStrip>()->hide();
    }
    return JavaValue();
  });
  for (Format format : {Format::Full, Format::Gift}) {
    const std::string name = format == Format::Full ? "Full" : "Gift";
    command("clearCurr" + name, {}, T::Void, [this, format](const Args&) {
      network_.setHasAd(format, false);
      return JavaValue();
    });
    command("load" + name, {T::String}, T::Void, [this, format](const Args& a) {
      load(format, fromJava<JavaString>(a[0]).value_or(""));
      return JavaValue();
    });
    command("show" + name, {}, T::Boolean,
            [this, format](const Args&) { return JavaValue(show(format)); });
  }
}

}  // namespace platform::android
