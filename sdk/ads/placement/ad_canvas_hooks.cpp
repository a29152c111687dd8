#include "sdk/ads/placement/ad_canvas_hooks.hpp"

#include "engine/core/statics.hpp"

namespace {

AdCanvasHooks*& currentSlot() {
  static AdCanvasHooks* current = nullptr;
  static const bool registered = engine::Statics::onReset([] { current = nullptr; });
  (void)registered;
  return current;
}

}  // namespace

AdCanvasHooks::AdCanvasHooks() = default;

AdCanvasHooks::~AdCanvasHooks() {
  if (currentSlot() == this) currentSlot() = nullptr;
}

AdCanvasHooks* AdCanvasHooks::current() {
  return currentSlot();
}

void AdCanvasHooks::registerAsCurrent() {
  if (!currentSlot()) currentSlot() = this;
}
