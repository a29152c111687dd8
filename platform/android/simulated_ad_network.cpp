#include "platform/android/simulated_ad_network.hpp"

#include <algorithm>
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

SimulatedAdNetwork::SimulatedAdNetwork(int type, AdNetworkScript script, Delivery delivery)
    : script(std::move(script)), type_(type), delivery_(delivery) {}

SimulatedAdNetwork::SimulatedAdNetwork(int type) : SimulatedAdNetwork(type, profileScript(type)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  answers_.stop();
}

bool SimulatedAdNetwork::hasAd(Format format) const {
  std::lock_guard lock(mutex_);
  return loaded_[static_cast<std::size_t>(format)];
}

void SimulatedAdNetwork::setHasAd(Format format, bool loaded) {
  std::lock_guard lock(mutex_);
  loaded_[static_cast<std::size_t>(format)] = loaded;
}

void SimulatedAdNetwork::post(std::function<void()> action) {
  send([action = std::move(action)](AdAnswer) { action(); }, {AdAnswer::LoadOk});
}

void SimulatedAdNetwork::postNow(std::function<void()> action) {
  answers_.post(std::chrono::milliseconds(0), std::move(action));
}

LoadAnswer SimulatedAdNetwork::nextLoadAnswer(Format format) {
  const std::size_t load = loads_[static_cast<std::size_t>(format)]++;
  const std::vector<LoadAnswer>& scripted = format == Format::Full   ? script.fullScript
                                            : format == Format::Gift ? script.giftScript
                                                                     : script.bannerScript;
  if (load < scripted.size()) return scripted[load];
  const LoadAnswer answer = format == Format::Full   ? script.fullLoad
                            : format == Format::Gift ? script.giftLoad
                                                     : script.bannerLoad;
  if (answer != LoadAnswer::Ok || script.fillShare >= 1.0) return answer;
  // Load n fills when it carries the running share past a whole number: 0.5 fills the 2nd,
  // 4th, ... load.
  const auto n = static_cast<double>(load - scripted.size());
  const bool fills = std::floor((n + 1.0) * script.fillShare) > std::floor(n * script.fillShare);
  return fills ? LoadAnswer::Ok : LoadAnswer::Fail;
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
  if (delayMs <= 0 && delivery_ == Delivery::InlineWithoutLatency) {
    deliver();
    return;
  }
  // Even an answer without latency is due one millisecond on, so it never races the command
  // that asked for it: it comes at the next reading of the clock, after the command returned.
  answers_.post(std::chrono::milliseconds(std::max<std::int64_t>(delayMs, 1)), std::move(deliver));
}

void SimulatedAdNetwork::load(Format format, Listener listener) {
  if (hasAd(format)) {
    send(std::move(listener), {AdAnswer::LoadOk});
    return;
  }
  switch (nextLoadAnswer(format)) {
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
  if (answer == ShowAnswer::Fails) {
    send(std::move(listener), {AdAnswer::ShowFail});
    return true;
  }
  // The start, the paid value of the impression, then the end: the order a plugin reports.
  send(listener, {AdAnswer::Show});
  if (paid_ && script.paidValueMicros > 0) {
    send([paid = paid_, value = script.paidValueMicros](AdAnswer) { paid(value); },
         {AdAnswer::Show});
  }
  if (answer == ShowAnswer::Closes) {
    std::vector<AdAnswer> end;
    if (gift) end.push_back(script.rewardEarned ? AdAnswer::RewardOk : AdAnswer::RewardFail);
    end.push_back(AdAnswer::Close);
    send(std::move(listener), std::move(end),
         std::llround(static_cast<double>(script.showSeconds) * 1000.0));
  }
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
