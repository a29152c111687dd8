/*
 * Keeps one process-wide pointer to the current hooks object; the first to register holds it until
 * it is destroyed or the engine resets its statics.
 */
#include "sdk/ads/ads_helper_hooks.hpp"

#include "engine/core/statics.hpp"

namespace rodove::sdk {
namespace {

AdsHelperHooks*& currentSlot() {
  // The first call also registers the reset, once.
  static AdsHelperHooks* current = nullptr;
  static const bool registered = engine::Statics::onReset([] { current = nullptr; });
  (void)registered;
  return current;
}

}  // namespace

AdsHelperHooks::AdsHelperHooks() = default;

AdsHelperHooks::~AdsHelperHooks() {
  // Destroying an object that is not current leaves the registered one in place.
  if (currentSlot() == this) currentSlot() = nullptr;
}

AdsHelperHooks* AdsHelperHooks::current() {
  return currentSlot();
}

void AdsHelperHooks::registerAsCurrent() {
  if (!currentSlot()) currentSlot() = this;
}

}  // namespace rodove::sdk
