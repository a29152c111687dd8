#include "platform/android/simulated_admob_plugin.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/test_banner_strip.hpp"

namespace platform::android {
namespace {

using T = JavaType;
using Args = std::vector<JavaValue>;
using Format = SimulatedAdNetwork::Format;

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

}  // namespace

JavaClassDef SimulatedAdmobPlugin::classDef() {
  JavaClassDef def{.name = kClassName};
  def.constructors.push_back({{T::Object, T::Object}, [](const Args& a) -> JavaObjectRef {
                                const auto* listener = std::get_if<JavaObjectRef>(&a[1]);
                                JavaObjectRef ref = listener ? *listener : nullptr;
                                auto plugin =
                                    std::make_shared<SimulatedAdmobPlugin>(ref, tierOf(ref));
                                PluginRegistry<SimulatedAdmobPlugin>::add(plugin);
                                return plugin;
                              }});
  return def;
}

std::vector<std::shared_ptr<SimulatedAdmobPlugin>> SimulatedAdmobPlugin::instances() {
  return PluginRegistry<SimulatedAdmobPlugin>::alive();
}

SimulatedAdmobPlugin::SimulatedAdmobPlugin(JavaObjectRef listener, int type)
    : SimulatedPlugin(kClassName, std::move(listener), type, profileScript(type)) {
  defineCommands();
}

SimulatedAdmobPlugin::~SimulatedAdmobPlugin() = default;

void SimulatedAdmobPlugin::load(Format format, const std::string& adsId) {
  SimulatedPlugin::load(format, prefix(format), adsId);
}

bool SimulatedAdmobPlugin::show(Format format) {
  return showFullScreen(format, prefix(format), impression(format),
                        type() == kAdmobLowType ? "AdMob (low tier)" : "AdMob");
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
  if (!adsId.empty() && !network().hasAd(format)) load(format, adsId);
  if (TestBannerStrip* banner = strip(format)) {
    const std::string& unit = adsId.empty() ? unitIds_[static_cast<int>(format)] : adsId;
    banner->show("Test " + nameOf(format) + " · " +
                     (type() == kAdmobLowType ? "AdMob (low tier)" : "AdMob") + " · " + unit,
                 placement);
  }
  if (!network().hasAd(format)) return;
  const std::string on = prefix(format);
  const AdNetworkScript& script = network().script;
  const bool paid = script.paidValueMicros > 0;
  network().post([this, format, on, paid, precision = script.paidPrecision,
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
      network().setHasAd(format, false);
      return JavaValue();
    });
  }
  for (Format format : {Format::Full, Format::Gift}) {
    const std::string name = format == Format::Full ? "Full" : "Gift";
    command("clearCurr" + name, {}, T::Void, [this, format](const Args&) {
      network().setHasAd(format, false);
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
