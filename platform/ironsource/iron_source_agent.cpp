#include "platform/ironsource/iron_source_agent.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/main_thread_inbox.hpp"
#include "engine/core/statics.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/test_ad_screen.hpp"
#include "platform/android/test_banner_strip.hpp"
#include "platform/ironsource/iron_source_events.hpp"

namespace platform::ironsource {
namespace {

using android::AdAnswer;
using android::ShowAnswer;

constexpr int kNoFillCode = 509;
constexpr int kShowFailCode = 520;
constexpr const char* kNoFill = "No ads to show";
constexpr const char* kShowFailed = "Show failed";
constexpr const char* kNetworkName = "ironSource";
// The agent's one banner size, BANNER: 320 wide, centred, so the game's corner buttons stay
// clear.
constexpr float kBannerWidth = 320.0f;

android::AdNetworkScript profileScript() {
  const android::DeviceProfile profile = android::DeviceProfile::current();
  const auto found = profile.adNetworks.find(android::kIronSourceType);
  return found == profile.adNetworks.end() ? android::testAdScript() : found->second;
}

bool inWindow() {
  return engine::Engine::exists() && !engine::Engine::current().options().headless;
}

const char* flag(bool value) {
  return value ? "true" : "false";
}

}  // namespace

IronSourceAgent::IronSourceAgent() = default;

IronSourceAgent::~IronSourceAgent() {
  // The SDK's thread stops before the rest goes.
  network_.reset();
}

namespace {
std::unique_ptr<IronSourceAgent>& agentSlot() {
  static std::unique_ptr<IronSourceAgent> agent;
  static const bool registered = engine::Statics::onReset([] { agent.reset(); });
  (void)registered;
  return agent;
}
}  // namespace

IronSourceAgent& IronSource::Agent() {
  std::unique_ptr<IronSourceAgent>& agent = agentSlot();
  if (!agent) agent = std::make_unique<IronSourceAgent>();
  return *agent;
}

void IronSource::shutdown() {
  agentSlot().reset();
  IronSourceEvents::clearAll();
}

void IronSourceAgent::record(std::string call) {
  engine::logDebug("ironsource: " + call);
  calls_.push_back(std::move(call));
}

void IronSourceAgent::setMetaData(const std::string& key, const std::string& value) {
  record(fmt::format("setMetaData({}, {})", key, value));
  metaData_[key] = value;
}

void IronSourceAgent::setConsent(bool consent) {
  record(fmt::format("setConsent({})", flag(consent)));
  consent_ = consent;
}

void IronSourceAgent::shouldTrackNetworkState(bool track) {
  record(fmt::format("shouldTrackNetworkState({})", flag(track)));
}

void IronSourceAgent::init(const std::string& appKey) {
  // The key is a credential: only whether one was given reaches the log.
  record(appKey.empty() ? "init(no key)" : "init(key)");
  ++initCalls_;
  if (network_) {
    engine::logWarning("ironsource: init called again, ignored");
    return;
  }
  network_ = std::make_unique<android::SimulatedAdNetwork>(
      kNetworkType, profileScript(), android::SimulatedAdNetwork::Delivery::OwnThread);
  if (inWindow()) {
    closesByButton_ = true;
    for (ShowAnswer* show : {&network_->script.fullShow, &network_->script.giftShow}) {
      if (*show == ShowAnswer::Closes) *show = ShowAnswer::StaysOpen;
    }
  }
  network_->post([] { IronSourceEvents::onSdkInitializationCompletedEvent().raise(); });
  loadRewarded();
}

void IronSourceAgent::onApplicationPause(bool paused) {
  record(fmt::format("onApplicationPause({})", flag(paused)));
}

void IronSourceAgent::loadRewarded() {
  network_->load(Format::Gift, [](AdAnswer answer) {
    if (answer == AdAnswer::LoadOk) {
      IronSourceRewardedVideoEvents::onAdAvailableEvent().raise();
    } else if (answer == AdAnswer::LoadFail) {
      IronSourceRewardedVideoEvents::onAdUnavailableEvent().raise();
    }
  });
}

void IronSourceAgent::loadBanner(IronSourceBannerSize /*size*/, IronSourceBannerPosition position) {
  record(fmt::format("loadBanner(BANNER, {})",
                     position == IronSourceBannerPosition::TOP ? "TOP" : "BOTTOM"));
  if (!network_) return;
  bannerPosition_ = position;
  network_->load(Format::Banner, [](AdAnswer answer) {
    if (answer == AdAnswer::LoadOk) {
      IronSourceBannerEvents::onAdLoadedEvent().raise();
    } else if (answer == AdAnswer::LoadFail) {
      IronSourceBannerEvents::onAdLoadFailedEvent().raise({kNoFillCode, kNoFill});
    }
  });
}

void IronSourceAgent::displayBanner() {
  record("displayBanner()");
  if (!network_ || !network_->hasAd(Format::Banner) || !engine::Engine::exists()) return;
  if (!strip_) {
    strip_ = android::TestBannerStrip::create(engine::Engine::current().scene(), "TestBannerIron")
                 .gameObject()
                 .handle();
  }
  const int pos = bannerPosition_ == IronSourceBannerPosition::TOP
                      ? android::TestBannerStrip::kTop
                      : android::TestBannerStrip::kBottom;
  strip_->get<android::TestBannerStrip>()->show("Test banner · ironSource",
                                                {.pos = pos, .width = kBannerWidth});
  if (network_->script.paidValueMicros > 0) {
    network_->post(
        [micros = network_->script.paidValueMicros] { reportImpression(Format::Banner, micros); });
  }
}

void IronSourceAgent::hideBanner() {
  record("hideBanner()");
  if (engine::GameObject* object = strip_.get()) object->get<android::TestBannerStrip>()->hide();
}

void IronSourceAgent::destroyBanner() {
  record("destroyBanner()");
  hideBanner();
  if (network_) network_->setHasAd(Format::Banner, false);
}

void IronSourceAgent::loadInterstitial() {
  record("loadInterstitial()");
  if (!network_) return;
  network_->load(Format::Full, [](AdAnswer answer) {
    if (answer == AdAnswer::LoadOk) {
      IronSourceInterstitialEvents::onAdReadyEvent().raise();
    } else if (answer == AdAnswer::LoadFail) {
      IronSourceInterstitialEvents::onAdLoadFailedEvent().raise({kNoFillCode, kNoFill});
    }
  });
}

void IronSourceAgent::showInterstitial() {
  record("showInterstitial()");
  if (!network_) return;
  network_->setPaidListener([](std::int64_t micros) { reportImpression(Format::Full, micros); });
  const bool shown = network_->show(Format::Full, [](AdAnswer answer) {
    if (answer == AdAnswer::Show) {
      IronSourceInterstitialEvents::onAdOpenedEvent().raise();
      IronSourceInterstitialEvents::onAdShowSucceededEvent().raise();
    } else if (answer == AdAnswer::ShowFail) {
      IronSourceInterstitialEvents::onAdShowFailedEvent().raise({kShowFailCode, kShowFailed});
    } else if (answer == AdAnswer::Close) {
      IronSourceInterstitialEvents::onAdClosedEvent().raise();
    }
  });
  // The SDK's show has no answer of its own: a show it cannot make fails through its event.
  if (!shown) {
    network_->post([] {
      IronSourceInterstitialEvents::onAdShowFailedEvent().raise({kShowFailCode, kShowFailed});
    });
    return;
  }
  openTestAd(Format::Full);
}

bool IronSourceAgent::isRewardedVideoAvailable() const {
  return network_ && network_->hasAd(Format::Gift);
}

void IronSourceAgent::showRewardedVideo() {
  record("showRewardedVideo()");
  if (!network_) return;
  network_->setPaidListener([](std::int64_t micros) { reportImpression(Format::Gift, micros); });
  // After a show the SDK fetches the next video on the main thread.
  std::weak_ptr<IronSourceAgent*> self = self_;
  auto next = [self] {
    engine::MainThreadInbox::post([self] {
      if (auto agent = self.lock()) (*agent)->loadRewarded();
    });
  };
  const bool shown = network_->show(Format::Gift, [next](AdAnswer answer) {
    switch (answer) {
      case AdAnswer::Show:
        IronSourceRewardedVideoEvents::onAdOpenedEvent().raise();
        break;
      case AdAnswer::RewardOk:
        IronSourceRewardedVideoEvents::onAdRewardedEvent().raise();
        break;
      case AdAnswer::ShowFail:
        IronSourceRewardedVideoEvents::onAdShowFailedEvent().raise({kShowFailCode, kShowFailed});
        next();
        break;
      case AdAnswer::Close:
        IronSourceRewardedVideoEvents::onAdClosedEvent().raise();
        next();
        break;
      default:
        break;
    }
  });
  if (!shown) {
    network_->post([] {
      IronSourceRewardedVideoEvents::onAdShowFailedEvent().raise({kShowFailCode, kShowFailed});
    });
    return;
  }
  openTestAd(Format::Gift);
}

void IronSourceAgent::reportImpression(Format format, std::int64_t micros) {
  auto data = std::make_shared<IronSourceImpressionData>();
  data->adNetwork = kNetworkName;
  data->adUnit = format == Format::Full   ? "interstitial"
                 : format == Format::Gift ? "rewarded_video"
                                          : "banner";
  data->instanceName = "Bidding";
  data->revenue = static_cast<double>(micros) / 1e6;
  data->country = android::DeviceProfile::current().country;
  data->placement = format == Format::Full   ? "DefaultInterstitial"
                    : format == Format::Gift ? "DefaultRewardedVideo"
                                             : "DefaultBanner";
  IronSourceEvents::onImpressionDataReadyEvent().raise(std::move(data));
}

void IronSourceAgent::openTestAd(Format format) {
  if (!engine::Engine::exists()) return;
  const android::AdNetworkScript& script = network_->script;
  const bool gift = format == Format::Gift;
  if ((gift ? script.giftShow : script.fullShow) == ShowAnswer::Fails) return;
  const bool rewarded = gift && script.rewardEarned;
  android::TestAdScreen::Settings settings{
      .network = kNetworkName,
      .adUnitId = gift ? "DefaultRewardedVideo" : "DefaultInterstitial",
      .seconds = script.showSeconds,
      .rewarded = rewarded,
  };
  if (closesByButton_) {
    std::weak_ptr<IronSourceAgent*> self = self_;
    settings.onClose = [self, format, rewarded] {
      auto agent = self.lock();
      if (agent && (*agent)->network_) (*agent)->network_->end(format, AdAnswer::Close, rewarded);
    };
  }
  android::TestAdScreen::open(engine::Engine::current().scene(), std::move(settings));
}

}  // namespace platform::ironsource
