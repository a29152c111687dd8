#pragma once

#include "engine/render/render_backend.hpp"

namespace engine {

// Headless: frames are dropped; a screenshot draws the frame offscreen.
class NullBackend final : public RenderBackend {
 public:
  float dpi() const override { return 0.0f; }
  // Dropped: there is no window to show it in.
  void present(const RenderFrame&) override {}
  bool savePng(const RenderFrame& frame, const std::filesystem::path& path) override;
};

}  // namespace engine
