#pragma once

namespace rodove::sdk {

// What the SDK knows of the phone it runs on: screen size in pixels, the screen's dpi as the
// platform reports it (0 when it reports none), and the system memory in MB. A desktop build
// has no device layer yet, so this record stands between the helpers that ask and whoever
// knows; set it before those helpers are called. Main thread.
struct DeviceInfo {
  // The headless reference screen.
  static constexpr int kReferenceWidth = 1920;
  static constexpr int kReferenceHeight = 1080;

  int screenWidth = kReferenceWidth;
  int screenHeight = kReferenceHeight;
  float dpi = 0.0f;
  int systemMemoryMb = 0;

  // The reference screen, no dpi, and the memory of the machine this process runs on.
  static DeviceInfo defaults();

  static const DeviceInfo& current();
  static void set(const DeviceInfo& info);
};

}  // namespace rodove::sdk
