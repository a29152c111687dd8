#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "platform/android/simulated_ad_network.hpp"
#include "platform/ironsource/iron_source_types.hpp"

namespace engine {
class GameObject;
}

namespace platform::ironsource {

// The stand-in of the ironSource mediation SDK's agent. Commands come on the main thread; the
// SDK answers every one through its events (IronSourceEvents and the format events) on a
// thread of its own, never inside the command, as the device profile's "adNetworks" entry
// "ironsource" scripts it (else it fills every load after a short delay with a test ad).
// Nothing answers before init(). Once initialised it loads rewarded videos by itself: one at
// the start and the next after each rewarded show, reporting their availability.
//
// A shown interstitial or rewarded video is a TestAdScreen over the game, a displayed banner
// a TestBannerStrip at its place. Every command is recorded for tests.
class IronSourceAgent {
 public:
  // The network type id of ironSource: which profile entry scripts it.
  static constexpr int kNetworkType = android::kIronSourceType;

  IronSourceAgent();
  ~IronSourceAgent();
  IronSourceAgent(const IronSourceAgent&) = delete;
  IronSourceAgent& operator=(const IronSourceAgent&) = delete;

  void setMetaData(const std::string& key, const std::string& value);
  void setConsent(bool consent);
  void shouldTrackNetworkState(bool track);
  // A second init is ignored.
  void init(const std::string& appKey);
  void onApplicationPause(bool paused);
  void loadBanner(IronSourceBannerSize size, IronSourceBannerPosition position);
  void displayBanner();
  void hideBanner();
  void destroyBanner();
  void loadInterstitial();
  void showInterstitial();
  bool isRewardedVideoAvailable() const;
  void showRewardedVideo();

  // Every command taken, oldest first, as "name(arg, arg)". Main thread.
  const std::vector<std::string>& calls() const { return calls_; }
  // The metadata set so far, and the consent flag (nothing until set).
  const std::map<std::string, std::string>& metaData() const { return metaData_; }
  std::optional<bool> consent() const { return consent_; }
  // How many times init was called, the ignored ones included.
  int initCalls() const { return initCalls_; }
  // The network behind the SDK, null before init; its script is read at each command.
  android::SimulatedAdNetwork* network() { return network_.get(); }

 private:
  using Format = android::SimulatedAdNetwork::Format;

  void record(std::string call);
  // The next rewarded video, as the SDK fetches it by itself. Main thread.
  void loadRewarded();
  // Raises the impression record of a show of `format` worth `micros`. The SDK's thread.
  static void reportImpression(Format format, std::int64_t micros);
  // The test ad over the game for a started show of `format`.
  void openTestAd(Format format);

  std::vector<std::string> calls_;
  std::map<std::string, std::string> metaData_;
  std::optional<bool> consent_;
  int initCalls_ = 0;
  IronSourceBannerPosition bannerPosition_ = IronSourceBannerPosition::BOTTOM;
  engine::Handle<engine::GameObject> strip_;
  // In a window the test ad closes when its close button is pressed, not by the script.
  bool closesByButton_ = false;
  // Lives as long as the agent: the SDK's main-thread work finds it gone after a reset.
  std::shared_ptr<IronSourceAgent*> self_ = std::make_shared<IronSourceAgent*>(this);
  // Last: its thread stops first, so no event outlives the rest.
  std::unique_ptr<android::SimulatedAdNetwork> network_;
};

// The SDK's entry point: its one agent, made on first use and dropped (thread joined) when
// the engine shuts down. Main thread.
struct IronSource {
  static IronSourceAgent& Agent();
  // Drops the agent and forgets every listener of the SDK's events, as the end of the run
  // does.
  static void shutdown();
};

}  // namespace platform::ironsource
