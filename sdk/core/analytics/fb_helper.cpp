/*
 * Keeps one helper registered in a shared slot: awake claims the slot for the first instance,
 * onDestroy releases it, and the static accessor reads it.
 */
#include "sdk/core/analytics/fb_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Slot = RegisteredInstance<FBHelper>;

}  // namespace

FBHelper* FBHelper::Instance() {
  return Slot::get();
}

void FBHelper::awake() {
  if (!Slot::get()) {
    engine::logDebug("mysdk FB helper awake");
    Slot::claim(this);
    gameObject().scene().keepAcrossLoads(gameObject());
    return;
  }
  engine::logDebug("mysdk FB helper awake again");
  // The registered instance may be woken again and must survive that; only a different object is a
  // copy.
  if (Slot::get() != this) {
    engine::logDebug("mysdk FB helper copy destroys itself");
    gameObject().scene().destroy(gameObject());
  }
}

void FBHelper::onDestroy() {
  Slot::release(this);
}

}  // namespace rodove::sdk
