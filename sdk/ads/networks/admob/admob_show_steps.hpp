#pragma once

#include <functional>
#include <utility>

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace rodove::sdk {

class AdsBase;

// What both AdMob adapters do alike, on the AdsBase state they share. Main thread.
namespace admob_steps {

// The bridge of `Bridge`'s tier (once, kept across scene loads) and an `Adapter` on an
// object of its own named `name`.
template <class Bridge, class Adapter>
Adapter& createWithBridge(engine::Scene& scene, const char* name) {
  if (!Bridge::Instance()) {
    engine::GameObject& bridge = scene.create(Bridge::kObjectName);
    scene.keepAcrossLoads(bridge);
    bridge.add<Bridge>();
  }
  return scene.create(name).add<Adapter>();
}

// Subscribes `handler` to `event`; the returned call unsubscribes it.
template <class Event, class Handler>
std::function<void()> hear(Event& event, Handler handler) {
  const engine::EventToken token = event.subscribe(std::move(handler));
  return [&event, token] { event.unsubscribe(token); };
}

// The interstitial's show as the plugin reports it: the caller of the show hears each step
// from the main-thread queue, and a close or failure schedules the facade's reload.
void fullShowed(AdsBase& adapter);
void fullFailedToShow(AdsBase& adapter);
void fullDismissed(AdsBase& adapter);
// The rewarded ad's, the reward being what was heard by the dismissal.
void giftShowed(AdsBase& adapter);
void giftFailedToShow(AdsBase& adapter);
void giftDismissed(AdsBase& adapter);

}  // namespace admob_steps
}  // namespace rodove::sdk
