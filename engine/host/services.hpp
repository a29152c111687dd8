#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Engine;

struct ServiceOptions {
  // No window and no sound device; draws nothing unless a screenshot is asked for.
  bool headless = true;
  // Where the last frame is written as PNG when the engine quits (empty: none).
  std::filesystem::path screenshotPath;
  std::string windowTitle = "Dunvale";
  // Headless without a screenshot path: a frame is drawn only when a screenshot asks for it.
  // Off by default, so that tests can read every frame's drawing.
  bool drawOnlyWhenAsked = false;
  // Web requests go to the scripted fake transport instead of libcurl, so that nothing
  // reaches the network unless a test puts the real transport in place (EngineTest's default).
  bool fakeHttp = false;
};

// Adds the standard services to a new engine, in frame order. Throws std::runtime_error
// with a clear message when one cannot start (an unwritable data path, no display).
void installServices(Engine& engine, const ServiceOptions& options);

}  // namespace engine
