#pragma once

namespace engine {

// A rectangle in screen pixels, origin at the bottom-left corner, y up.
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The screen the game draws on, in logical pixels: the phone-shaped landscape reference
// resolution, which the window backend letterboxes into its window. Every screen position of
// the engine (pointer, screen-space drawing, camera conversions, safe area) uses these pixels
// with the origin at the bottom-left corner and y up. Main thread.
class Screen {
 public:
  static constexpr int kReferenceWidth = 1920;
  static constexpr int kReferenceHeight = 1080;

  static int width();
  static int height();
  // Dots per inch as the backend reports them; 0 when unknown (headless), so callers take
  // their own fallback.
  static float dpi();
  // The part of the screen free of notches and rounded corners; the full screen unless a
  // device profile set one.
  static ScreenRect safeArea();

  // A device profile stands in for the phone's numbers. A size applies from the next frame
  // (the window letterboxes the new shape); a safe area is clamped to the screen.
  static void setSize(int width, int height);
  static void setDpi(float dpi);
  static void setSafeArea(const ScreenRect& area);

  // The backend's own dpi; a profile's setDpi wins over it.
  static void setBackendDpi(float dpi);
};

}  // namespace engine
