#include "platform/android/simulated_ad_network.hpp"

#include <chrono>
#include <cmath>
#include <utility>

#include "platform/android/device_profile.hpp"

namespace platform::android {
namespace {

AdNetworkScript profileScript(int type) {
  const DeviceProfile profile = DeviceProfile::current();
  const auto found = profile.adNetworks.find(type);
  return found == profile.adNetworks.end() ? AdNetworkScript{} : found->second;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(int type, AdNetworkScript script)
    : script(script), type_(type) {}

SimulatedAdNetwork::SimulatedAdNetwork(int type) : SimulatedAdNetwork(type, profileScript(type)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  answers_.stop();
}

bool SimulatedAdNetwork::hasAd(Format format) const {
  std::lock_guard lock(mutex_);
  return format == Format::Full ? fullLoaded_ : giftLoaded_;
}

void SimulatedAdNetwork::setHasAd(Format format, bool loaded) {
  std::lock_guard lock(mutex_);
  (format == Format::Full ? fullLoaded_ : giftLoaded_) = loaded;
}

void SimulatedAdNetwork::send(Listener listener, std::vector<AdAnswer> answers,
                              std::int64_t extraMs, std::function<void()> before) {
  const std::int64_t delayMs = script.latencyMs + extraMs;
  auto deliver = [listener = std::move(listener), answers = std::move(answers),
                  before = std::move(before)] {
    if (before) before();
    if (!listener) return;
    for (AdAnswer answer : answers) listener(answer);
  };
  if (delayMs <= 0) {
    deliver();
    return;
  }
  answers_.post(std::chrono::milliseconds(delayMs), std::move(deliver));
}

void SimulatedAdNetwork::load(Format format, Listener listener) {
  if (hasAd(format)) {
    send(std::move(listener), {AdAnswer::LoadOk});
    return;
  }
  switch (format == Format::Full ? script.fullLoad : script.giftLoad) {
    case LoadAnswer::Ok:
      if (script.latencyMs > 0) {
        // The ad is there when the network says so.
        send(std::move(listener), {AdAnswer::LoadOk}, 0,
             [this, format] { setHasAd(format, true); });
      } else {
        setHasAd(format, true);
        send(std::move(listener), {AdAnswer::LoadOk});
      }
      break;
    case LoadAnswer::Fail:
      send(std::move(listener), {AdAnswer::LoadFail});
      break;
    case LoadAnswer::OkWait:
      send(std::move(listener), {AdAnswer::LoadOkWait});
      break;
    case LoadAnswer::Late:
      send(std::move(listener), {AdAnswer::LoadOk},
           std::llround(static_cast<double>(script.lateSeconds) * 1000.0),
           [this, format] { setHasAd(format, true); });
      break;
    case LoadAnswer::Never:
      break;
  }
}

bool SimulatedAdNetwork::show(Format format, Listener listener) {
  const bool gift = format == Format::Gift;
  const ShowAnswer answer = gift ? script.giftShow : script.fullShow;
  if (answer == ShowAnswer::Refused || !hasAd(format)) return false;
  setHasAd(format, false);
  (gift ? giftShow_ : fullShow_) = listener;
  std::vector<AdAnswer> answers;
  switch (answer) {
    case ShowAnswer::Closes:
      answers.push_back(AdAnswer::Show);
      if (gift) answers.push_back(script.rewardEarned ? AdAnswer::RewardOk : AdAnswer::RewardFail);
      answers.push_back(AdAnswer::Close);
      break;
    case ShowAnswer::StaysOpen:
      answers.push_back(AdAnswer::Show);
      break;
    case ShowAnswer::Fails:
      answers.push_back(AdAnswer::ShowFail);
      break;
    case ShowAnswer::Refused:
      break;
  }
  if (paid_ && script.paidValueMicros > 0 && answers.front() == AdAnswer::Show) {
    send([paid = paid_, value = script.paidValueMicros](AdAnswer) { paid(value); },
         {AdAnswer::Show});
  }
  send(std::move(listener), std::move(answers));
  return true;
}

void SimulatedAdNetwork::end(Format format, AdAnswer end, bool rewarded) {
  const bool gift = format == Format::Gift;
  std::vector<AdAnswer> answers;
  if (gift && end == AdAnswer::Close) {
    answers.push_back(rewarded ? AdAnswer::RewardOk : AdAnswer::RewardFail);
  }
  answers.push_back(end);
  send(gift ? giftShow_ : fullShow_, std::move(answers));
}

}  // namespace platform::android
