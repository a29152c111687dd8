/*
 * Holds the screen's size, dpi and safe area in one shared state that the setters write and the
 * getters read. A Statics reset restores the defaults, so a profile's values and the backend's dpi
 * must be set again after it.
 */
#include "engine/render/screen.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::kReferenceWidth;
  int height = Screen::kReferenceHeight;
  float backendDpi = 0.0f;
  std::optional<float> profileDpi;
  std::optional<ScreenRect> safeArea;
};

ScreenState& state() {
  static ScreenState s;
  // A static local, so the reset hook is registered once, on first use.
  static const bool registered = Statics::onReset([] { s = ScreenState{}; });
  (void)registered;
  return s;
}

}  // namespace

int Screen::width() {
  return state().width;
}
int Screen::height() {
  return state().height;
}

float Screen::dpi() {
  const ScreenState& s = state();
  // Presence decides, not value: a profile dpi of 0 still wins over the backend's.
  return s.profileDpi ? *s.profileDpi : s.backendDpi;
}

ScreenRect Screen::safeArea() {
  const ScreenState& s = state();
  const ScreenRect full{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
  if (!s.safeArea) return full;
  // Clamped on every read, so a later change of size cannot leave it outside the screen.
  ScreenRect a = *s.safeArea;
  float x0 = std::clamp(a.x, 0.0f, full.width);
  float y0 = std::clamp(a.y, 0.0f, full.height);
  // Clamped from x0 upwards, so the width cannot turn negative. On a 1920 wide screen, x 1900 with
  // width 100 becomes 1900 to 1920, a width of 20.
  float x1 = std::clamp(a.x + a.width, x0, full.width);
  float y1 = std::clamp(a.y + a.height, y0, full.height);
  return ScreenRect{x0, y0, x1 - x0, y1 - y0};
}

void Screen::setSize(int width, int height) {
  // One bad dimension rejects both, so the old size stays whole.
  if (width <= 0 || height <= 0) {
    logError("screen: ignoring a size of " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  state().width = width;
  state().height = height;
}

void Screen::setDpi(float dpi) {
  state().profileDpi = dpi;
}
void Screen::setSafeArea(const ScreenRect& area) {
  state().safeArea = area;
}
void Screen::setBackendDpi(float dpi) {
  state().backendDpi = dpi;
}

}  // namespace engine
