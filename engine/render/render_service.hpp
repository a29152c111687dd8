#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine_service.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_frame.hpp"

namespace engine {

class RenderBackend;

struct RenderOptions {
  // No window: frames are dropped, screenshots are drawn offscreen.
  bool headless = true;
  std::string windowTitle = "Dunvale";
  // Where the last frame is written as PNG when the engine quits (empty: nowhere).
  std::filesystem::path screenshotPath{};
  // Headless without a screenshot path: nobody sees a frame, so its drawing is built only
  // when a screenshot (or lastFrame()) asks for it, from the scene as it then stands.
  bool drawOnlyWhenAsked = false;
};

// Gathers every drawable's drawing after the lateUpdates, sorts it and hands it to the
// backend; keeps the last frame for screenshots. Main thread.
class RenderService final : public EngineService {
 public:
  // Throws std::runtime_error when a window was asked for and cannot be opened.
  explicit RenderService(const RenderOptions& options);
  ~RenderService() override;

  // The render service of the running engine, or null.
  static RenderService* current();

  // Writes the last frame drawn as PNG (a black canvas before the first frame). Logged.
  bool screenshot(const std::filesystem::path& path);
  // True once a screenshot asked for at quit could not be written.
  bool screenshotFailed() const { return screenshotFailed_; }
  // The last frame as handed to the backend (device pixels, drawing order).
  const RenderFrame& lastFrame();

  void render() override;
  void quit() override;

 private:
  // Gathers, sorts and resolves the drawing of the scene as it stands into lastFrame_.
  void buildFrame();

  std::unique_ptr<RenderBackend> backend_;
  std::filesystem::path screenshotPath_;
  DrawList list_;
  RenderFrame lastFrame_;
  bool screenshotFailed_ = false;
  bool warnedNoCamera_ = false;
  bool drawOnlyWhenAsked_ = false;
  // A frame went by without being drawn: lastFrame_ is behind the scene.
  bool frameBehind_ = false;
};

}  // namespace engine
