#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

// Where world space lands on the screen for one frame (a snapshot of the main camera).
struct WorldView {
  glm::vec2 center{0.0f, 0.0f};
  float pixelsPerUnit = 1.0f;
  // Where `center` is drawn, in screen pixels from the bottom-left; none: the screen's middle.
  std::optional<glm::vec2> screenCenter;
};

// A frame ready for a backend: commands in drawing order, in device pixels (origin top-left,
// y down, on a width x height canvas), text heights in pixels.
struct RenderFrame {
  int width = 0;
  int height = 0;
  Color background = Color::black();
  std::vector<DrawCommand> commands;
};

// Sorts the frame's drawing (world before screen, then layer, order, submission) and maps it
// to device pixels. Without a world view (no camera) world-space drawing is left out.
RenderFrame resolveFrame(std::vector<DrawCommand> commands, int width, int height, Color background,
                         const std::optional<WorldView>& world);
// The same into `frame`, whose commands must be empty (handed back to a list with recycle()):
// the commands are moved out of `commands`, which is left empty, and no storage is made anew.
void resolveFrameInto(RenderFrame& frame, std::vector<DrawCommand>& commands, int width, int height,
                      Color background, const std::optional<WorldView>& world);

}  // namespace engine
