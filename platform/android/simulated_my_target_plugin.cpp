#include "platform/android/simulated_my_target_plugin.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "platform/android/test_banner_strip.hpp"

namespace platform::android {
namespace {

using T = JavaType;
using Args = std::vector<JavaValue>;
using Format = SimulatedAdNetwork::Format;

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

}  // namespace

JavaClassDef SimulatedMyTargetPlugin::classDef() {
  JavaClassDef def{.name = kClassName};
  def.constructors.push_back({{T::Object, T::Object}, [](const Args& a) -> JavaObjectRef {
                                const auto* listener = std::get_if<JavaObjectRef>(&a[1]);
                                auto plugin = std::make_shared<SimulatedMyTargetPlugin>(
                                    listener ? *listener : nullptr);
                                PluginRegistry<SimulatedMyTargetPlugin>::add(plugin);
                                return plugin;
                              }});
  return def;
}

std::vector<std::shared_ptr<SimulatedMyTargetPlugin>> SimulatedMyTargetPlugin::instances() {
  return PluginRegistry<SimulatedMyTargetPlugin>::alive();
}

SimulatedMyTargetPlugin::SimulatedMyTargetPlugin(JavaObjectRef listener)
    : SimulatedMyTargetPlugin({kClassName, kMyTargetType, "myTarget"}, std::move(listener)) {}

SimulatedMyTargetPlugin::SimulatedMyTargetPlugin(const Twin& twin, JavaObjectRef listener)
    : SimulatedPlugin(twin.className, std::move(listener), twin.type, profileScript(twin.type)),
      networkName_(twin.networkName) {
  defineCommands();
}

SimulatedMyTargetPlugin::~SimulatedMyTargetPlugin() = default;

TestBannerStrip* SimulatedMyTargetPlugin::strip() {
  if (!engine::Engine::exists()) return nullptr;
  if (!strip_) {
    strip_ = TestBannerStrip::create(engine::Engine::current().scene(), "TestBanner" + networkName_)
                 .gameObject()
                 .handle();
  }
  return strip_->get<TestBannerStrip>();
}

void SimulatedMyTargetPlugin::showBanner(const std::string& adsId,
                                         const BannerPlacement& placement) {
  // The plugin's one banner command: it loads the banner of `adsId` when it is not there yet
  // and places it either way.
  if (!network().hasAd(Format::Banner)) {
    load(Format::Banner, "onBanner", adsId);
  } else if (network().script.paidValueMicros > 0) {
    const AdNetworkScript& script = network().script;
    network().post([this, precision = script.paidPrecision, currency = script.paidCurrency,
                    micros = script.paidValueMicros] {
      tell("onBannerImpression");
      tell("onBannerPaidEvent", {precision, currency, micros});
    });
  } else {
    network().post([this] { tell("onBannerImpression"); });
  }
  bannerText_ = "Test banner · " + networkName_ + " · " + adsId;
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
      network().setHasAd(format, false);
      return JavaValue();
    });
    command("load" + name, {T::String}, T::Void, [this, format](const Args& a) {
      load(format, prefix(format), fromJava<JavaString>(a[0]).value_or(""));
      return JavaValue();
    });
    command("show" + name, {}, T::Boolean, [this, format](const Args&) {
      const std::string on = prefix(format);
      return JavaValue(showFullScreen(format, on, on + "Impresstion", networkName_));
    });
  }
}

}  // namespace platform::android
