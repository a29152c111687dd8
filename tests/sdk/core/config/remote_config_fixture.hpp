#pragma once

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/reachability.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/firebase/stand_in_settings.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/support/engine_test.hpp"

namespace testing_support {

// A hub over the configuration stand-in, with a fake ads facade and the dispatcher, serving
// the remote values a test gives.
class RemoteConfigTest : public EngineTest {
 protected:
  using Values = std::map<std::string, std::string>;

  void SetUp() override {
    EngineTest::SetUp();
    prepareRun();
  }

  // The next run of the program, with a fresh facade.
  void restart() {
    restartEngine();
    prepareRun();
  }

  ads_fakes::FakeAdsHelperHooks& ads() { return *ads_; }
  // For a test that puts the real facade in the scene.
  void dropFakeFacade() { ads_.reset(); }

  // What the next fetch answers; nothing: it fails as offline.
  void serve(std::optional<Values> values,
             const std::function<void(platform::firebase::StandInSettings&)>& tweak = {}) {
    auto settings = platform::firebase::StandInSettings::current();
    settings.remoteValues = std::move(values);
    if (tweak) tweak(settings);
    platform::firebase::StandInSettings::set(settings);
  }

  rodove::sdk::DUViviriv& createHub() {
    rodove::sdk::DUViviriv& hub = scene().create("DUViviriv").add<rodove::sdk::DUViviriv>();
    rodove::sdk::DUViviriv::CBGetconfig.subscribe([this] { ++configRaised; });
    return hub;
  }

  // Frames until `done` holds (the stand-in answers on its own threads); false when it
  // never does within `frames`.
  bool stepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      step();
      std::this_thread::yield();
    }
    return done();
  }

  // The simulated phone is in `country` (upper case, as a phone reports it) and the platform
  // facade has heard so from it; "": a phone that never answers, so no country is known.
  void phoneIn(const std::string& country) {
    askPhone(country);
    run(0.2);  // past the library's latency of 150 ms
  }

  // The facade asks the phone in `country`; the answer comes after the library's latency.
  void askPhone(const std::string& country) {
    auto profile = platform::android::DeviceProfile::defaults();
    profile.country = country;
    for (char& c : profile.country) c = static_cast<char>(std::toupper(c));
    profile.answers = !country.empty();
    platform::android::DeviceProfile::install(profile);
    rodove::sdk::GameHelper::CreateInScene(scene()).getCountryCode();
  }

  // Serves `values`, starts a hub and runs until its parse has run (or 600 frames).
  bool parse(const Values& values) {
    serve(values);
    createHub();
    return stepUntil([] { return rodove::sdk::DUViviriv::isFetchConfig == 1; });
  }

  // What the store holds under `key`; nothing when the key is absent.
  static std::optional<int> storedInt(const std::string& key) {
    if (!rodove::sdk::PrefsBase::Instance().HasKey(key)) return std::nullopt;
    return rodove::sdk::PrefsBase::Instance().getInt(key, -12345);
  }
  static std::optional<std::string> storedText(const std::string& key) {
    if (!rodove::sdk::PrefsBase::Instance().HasKey(key)) return std::nullopt;
    return rodove::sdk::PrefsBase::Instance().getString(key, "<none>");
  }

  int configRaised = 0;

 private:
  void prepareRun() {
    // The phone is online unless a test says otherwise, whatever this machine's network.
    engine::Reachability::setOverride(true);
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
    ads_.reset();
    ads_.emplace();
    configRaised = 0;
  }

  std::optional<ads_fakes::FakeAdsHelperHooks> ads_;
};

// The same with the platform facade and the start-up object (its splash off), for parsers
// that hand their results to it.
class SdkRemoteConfigTest : public RemoteConfigTest {
 protected:
  void SetUp() override {
    RemoteConfigTest::SetUp();
    startSdk();
  }

  // The next run of the program.
  void nextRun() {
    restart();
    startSdk();
  }

 private:
  void startSdk() {
    rodove::sdk::GameHelper::CreateInScene(scene());
    rodove::sdk::SDKManager::CreateInScene(scene()).flagShowSplashLoading = 0;
    step();
  }
};

}  // namespace testing_support
