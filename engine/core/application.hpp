#pragma once

#include <string>

namespace engine {

// What the engine knows of the application it runs: its identifier and the device's.
// Any thread.
class Application {
 public:
  // The package name the stores know the game by.
  static constexpr const char* kIdentifier = "com.rodove.dunvale";

  // A stable identifier of this device: a digest of the machine's id (never the id itself),
  // 32 hexadecimal digits; the same on every run on one machine.
  static std::string deviceUniqueIdentifier();
};

}  // namespace engine
