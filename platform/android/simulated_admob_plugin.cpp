#include "platform/android/simulated_admob_plugin.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/test_ad_screen.hpp"
#include "platform/android/test_banner_strip.hpp"

namespace platform::android {
namespace {

using T = JavaType;
using Args = std::vector<JavaValue>;
using Format = SimulatedAdNetwork::Format;

struct Registry {
  std::mutex mutex;
  std::vector<std::weak_ptr<SimulatedAdmobPlugin>> plugins;  // guarded by mutex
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

// The listener methods of a format start with these; the banner kinds spell the impression
// "Impression", the interstitial and the rewarded ad "Impresstion".
std::string prefix(Format format) {
  switch (format) {
    case Format::Full:
      return "onFull";
    case Format::Gift:
      return "onGift";
    case Format::Banner:
      return "onBanner";
    case Format::BannerCl:
      return "onBannerCl";
    case Format::BannerRect:
      return "onBannerRect";
  }
  return "on";
}

bool isBanner(Format format) {
  return format != Format::Full && format != Format::Gift;
}

std::string impression(Format format) {
  return prefix(format) + (isBanner(format) ? "Impression" : "Impresstion");
}

std::string nameOf(Format format) {
  switch (format) {
    case Format::Banner:
      return "banner";
    case Format::BannerCl:
      return "collapsible banner";
    case Format::BannerRect:
      return "rectangle banner";
    default:
      return "";
  }
}

int tierOf(const JavaObjectRef& listener) {
  if (!listener) return kAdmobType;
  try {
    const JavaString name = listener->call<JavaString>("toString");
    if (name && name->find(SimulatedAdmobPlugin::kLowTierMark) != std::string::npos) {
      return kAdmobLowType;
    }
  } catch (const JavaException&) {
    // A listener that does not name itself is the normal tier's.
  }
  return kAdmobType;
}

AdNetworkScript scriptOf(int type) {
  const DeviceProfile profile = DeviceProfile::current();
  const auto found = profile.adNetworks.find(type);
  return found == profile.adNetworks.end() ? testAdScript() : found->second;
}

bool inWindow() {
  return engine::Engine::exists() && !engine::Engine::current().options().headless;
}

}  // namespace

JavaClassDef SimulatedAdmobPlugin::classDef() {
  JavaClassDef def{.name = kClassName};
  def.constructors.push_back({{T::Object, T::Object}, [](const Args& a) -> JavaObjectRef {
                                const auto* listener = std::get_if<JavaObjectRef>(&a[1]);
                                JavaObjectRef ref = listener ? *listener : nullptr;
                                auto plugin =
                                    std::make_shared<SimulatedAdmobPlugin>(ref, tierOf(ref));
                                Registry& r = registry();
                                std::lock_guard lock(r.mutex);
                                std::erase_if(r.plugins, [](const auto& p) { return p.expired(); });
                                r.plugins.push_back(plugin);
                                return plugin;
                              }});
  return def;
}

std::vector<std::shared_ptr<SimulatedAdmobPlugin>> SimulatedAdmobPlugin::instances() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<std::shared_ptr<SimulatedAdmobPlugin>> alive;
  for (const auto& weak : r.plugins) {
    if (auto plugin = weak.lock()) alive.push_back(std::move(plugin));
  }
  return alive;
}

SimulatedAdmobPlugin::SimulatedAdmobPlugin(JavaObjectRef listener, int type)
    : JavaObject(kClassName),
      listener_(std::move(listener)),
      network_(type, scriptOf(type), SimulatedAdNetwork::Delivery::OwnThread) {
  if (inWindow()) {
    closesByButton_ = true;
    for (ShowAnswer* show : {&network_.script.fullShow, &network_.script.giftShow}) {
      if (*show == ShowAnswer::Closes) *show = ShowAnswer::StaysOpen;
    }
  }
  defineCommands();
}

SimulatedAdmobPlugin::~SimulatedAdmobPlugin() = default;

std::vector<PluginCall> SimulatedAdmobPlugin::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<PluginCall> SimulatedAdmobPlugin::calls(const std::string& method) const {
  std::vector<PluginCall> found;
  for (PluginCall& call : calls()) {
    if (call.method == method) found.push_back(std::move(call));
  }
  return found;
}

void SimulatedAdmobPlugin::callBack(std::string callback, std::vector<JavaValue> args) {
  network_.postNow(
      [this, callback = std::move(callback), args = std::move(args)] { tell(callback, args); });
}

void SimulatedAdmobPlugin::tell(const std::string& callback, std::vector<JavaValue> args) {
  if (!listener_) return;
  listener_->invoke(callback, args, T::Void);
}

void SimulatedAdmobPlugin::command(const std::string& method, std::vector<JavaType> params,
                                   JavaType result,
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

void SimulatedAdmobPlugin::load(Format format, const std::string& adsId) {
  unitIds_[static_cast<int>(format)] = adsId;
  const std::string on = prefix(format);
  network_.load(format, [this, on](AdAnswer answer) {
    if (answer == AdAnswer::LoadOk) tell(on + "Loaded");
    if (answer == AdAnswer::LoadFail) tell(on + "LoadFail", {std::string(kNoFill)});
  });
}

bool SimulatedAdmobPlugin::show(Format format) {
  const bool gift = format == Format::Gift;
  const std::string on = prefix(format);
  const AdNetworkScript& script = network_.script;
  network_.setPaidListener([this, on, precision = script.paidPrecision,
                            currency = script.paidCurrency](std::int64_t micros) {
    tell(on + "PaidEvent", {precision, currency, micros});
  });
  const bool shown = network_.show(format, [this, on, format](AdAnswer answer) {
    switch (answer) {
      case AdAnswer::Show:
        tell(on + "Showed");
        tell(impression(format));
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
  if (!shown || !engine::Engine::exists()) return shown;
  if (script.fullShow == ShowAnswer::Fails && !gift) return shown;
  if (script.giftShow == ShowAnswer::Fails && gift) return shown;
  std::weak_ptr<SimulatedAdmobPlugin> self = weak_from_this();
  const bool rewarded = gift && script.rewardEarned;
  TestAdScreen::Settings settings{
      .network = type() == kAdmobLowType ? "AdMob (low tier)" : "AdMob",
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

TestBannerStrip* SimulatedAdmobPlugin::strip(Format format) {
  if (!engine::Engine::exists()) return nullptr;
  const int kind = static_cast<int>(format) - static_cast<int>(Format::Banner);
  if (!strips_[kind]) {
    TestBannerStrip& created =
        TestBannerStrip::create(engine::Engine::current().scene(),
                                "TestBanner" + std::to_string(type()) + "-" + std::to_string(kind));
    strips_[kind] = created.gameObject().handle();
  }
  return strips_[kind]->get<TestBannerStrip>();
}

void SimulatedAdmobPlugin::showBanner(Format format, const std::string& adsId,
                                      const BannerPlacement& placement) {
  // A show with an id loads that banner when it is not there yet; an empty id only places
  // the banner whose load is under way.
  if (!adsId.empty() && !network_.hasAd(format)) load(format, adsId);
  if (TestBannerStrip* banner = strip(format)) {
    const std::string& unit = adsId.empty() ? unitIds_[static_cast<int>(format)] : adsId;
    banner->show("Test " + nameOf(format) + " · " +
                     (type() == kAdmobLowType ? "AdMob (low tier)" : "AdMob") + " · " + unit,
                 placement);
  }
  if (!network_.hasAd(format)) return;
  const std::string on = prefix(format);
  const AdNetworkScript& script = network_.script;
  const bool paid = script.paidValueMicros > 0;
  network_.post([this, format, on, paid, precision = script.paidPrecision,
                 currency = script.paidCurrency, micros = script.paidValueMicros] {
    tell(impression(format));
    if (paid) tell(on + "PaidEvent", {precision, currency, micros});
  });
}

void SimulatedAdmobPlugin::hideBanner(Format format) {
  if (!engine::Engine::exists()) return;
  const int kind = static_cast<int>(format) - static_cast<int>(Format::Banner);
  if (engine::GameObject* object = strips_[kind].get()) object->get<TestBannerStrip>()->hide();
}

void SimulatedAdmobPlugin::defineCommands() {
  const auto none = [](const Args&) { return JavaValue(); };
  command("Initialize", {}, T::Void, none);
  command("setTestDevices", {T::String}, T::Void, none);
  struct BannerKind {
    Format format;
    const char* suffix;
  };
  for (const BannerKind& kind : {BannerKind{Format::Banner, ""}, BannerKind{Format::BannerCl, "Cl"},
                                 BannerKind{Format::BannerRect, "Rect"}}) {
    const Format format = kind.format;
    const std::string suffix = kind.suffix;
    if (format == Format::BannerRect) {
      command("showBanner" + suffix, {T::String, T::Int, T::Float, T::Float, T::Float}, T::Void,
              [this, format](const Args& a) {
                showBanner(format, fromJava<JavaString>(a[0]).value_or(""),
                           {.pos = fromJava<int>(a[1]),
                            .width = fromJava<float>(a[2]),
                            .height = 250.0f,
                            .dxCenter = fromJava<float>(a[3]),
                            .dyVertical = fromJava<float>(a[4])});
                return JavaValue();
              });
    } else {
      command("showBanner" + suffix, {T::String, T::Int, T::Int, T::Int, T::Boolean, T::Float},
              T::Void, [this, format](const Args& a) {
                showBanner(format, fromJava<JavaString>(a[0]).value_or(""),
                           {.pos = fromJava<int>(a[1]),
                            .width = static_cast<float>(fromJava<int>(a[2])),
                            .dxCenter = fromJava<float>(a[5])});
                return JavaValue();
              });
    }
    command("loadBanner" + suffix, {T::String}, T::Void, [this, format](const Args& a) {
      load(format, fromJava<JavaString>(a[0]).value_or(""));
      return JavaValue();
    });
    command("hideBanner" + suffix, {}, T::Void, [this, format](const Args&) {
      hideBanner(format);
      return JavaValue();
    });
    command("destroyBanner" + suffix, {}, T::Void, [this, format](const Args&) {
      hideBanner(format);
      network_.setHasAd(format, false);
      return JavaValue();
    });
  }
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
