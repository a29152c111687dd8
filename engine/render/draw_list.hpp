#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"

namespace engine {

class Image;

// World space is the play plane seen through the main camera (world units). Screen space is
// logical screen pixels, origin bottom-left, y up (see Screen). Screen-space drawing (the UI)
// always covers the world.
enum class DrawSpace { World, Screen };

// How and where a shape is drawn. Within a space, lower layers are drawn first, then lower
// orders; ties keep the order of submission.
struct Paint {
  Color color = Color::white();
  DrawSpace space = DrawSpace::World;
  int layer = 0;
  int order = 0;
};

// A part of an image in texture coordinates: u from the left edge, v from the top row.
struct UvRect {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
};

// One thing to draw, as submitted (user space) or as resolved for a backend (device pixels,
// origin top-left, y down).
struct DrawCommand {
  enum class Kind { Triangles, Image, Text };
  Kind kind = Kind::Triangles;
  Paint paint;
  std::uint32_t sequence = 0;
  // Triangles: three points per triangle. Image: the corners bottom-left, bottom-right,
  // top-right, top-left of the picture as it should appear. Text: the anchor point.
  std::vector<glm::vec2> points;
  std::shared_ptr<const Image> image;
  UvRect uv;
  std::string text;
  // Text: the font size (em height) in the space's units; the line box is a little taller.
  float textHeight = 0.0f;
  // Text: which point of the text's box sits on the anchor, (0, 0) bottom-left to (1, 1)
  // top-right.
  glm::vec2 pivot{0.5f, 0.5f};
};

// What a frame will show, for a list to leave out what lies wholly outside it and to give each
// circle only the segments its size in pixels needs. Screen space is drawn a pixel a unit.
struct DrawView {
  // World units: the corners of the world the camera shows; pixels a world unit.
  glm::vec2 worldLow{0.0f};
  glm::vec2 worldHigh{0.0f};
  float worldPixelsPerUnit = 0.0f;
  // Whether there is a camera; without one, world drawing is dropped anyway.
  bool hasWorld = false;
  // Screen pixels: the canvas, from (0, 0).
  glm::vec2 screenSize{0.0f};
};

// What components submit in one frame. Sizes, thicknesses and positions are in the units of
// the paint's space; rotations are degrees counter-clockwise. Main thread.
//
// A list keeps the commands it made, and those handed back with recycle(), for the next
// frame's drawing: a frame that draws what the last one drew allocates nothing.
class DrawList {
 public:
  void fillRect(glm::vec2 center, glm::vec2 size, float rotationDegrees, const Paint& paint);
  void outlineRect(glm::vec2 center, glm::vec2 size, float rotationDegrees, float thickness,
                   const Paint& paint);
  void fillCircle(glm::vec2 center, float radius, const Paint& paint);
  void outlineCircle(glm::vec2 center, float radius, float thickness, const Paint& paint);
  void line(glm::vec2 from, glm::vec2 to, float thickness, const Paint& paint);
  // An open chain of segments.
  void polyline(std::span<const glm::vec2> points, float thickness, const Paint& paint);
  // Any simple polygon, convex or not, either winding.
  void fillPolygon(std::span<const glm::vec2> points, const Paint& paint);
  void outlinePolygon(std::span<const glm::vec2> points, float thickness, const Paint& paint);
  // Tinted by the paint's colour; `uv` picks a part of the image (e.g. a fill amount).
  void image(std::shared_ptr<const Image> image, glm::vec2 center, glm::vec2 size,
             float rotationDegrees, const Paint& paint, const UvRect& uv = {});
  // One line of text, or several separated by '\n'. `height` is the font size in the space's
  // units; measureText gives the box it takes.
  void text(std::string_view text, glm::vec2 anchor, float height, const Paint& paint,
            glm::vec2 pivot = {0.5f, 0.5f});

  // From now until it is cleared, the list leaves out shapes wholly outside `view` and sizes
  // circles to it. Images and texts are always kept: they are few, and a text's box is known
  // only when it is drawn.
  void setView(const DrawView& view);
  // Shapes are kept wherever they are, and circles get kCircleSegments (the default).
  void clearView();

  const std::vector<DrawCommand>& commands() const { return commands_; }
  // The commands as submitted; the caller may move them out, and clear() then starts afresh.
  std::vector<DrawCommand>& submitted() { return commands_; }
  std::vector<DrawCommand> take();
  // Starts a new frame; the view is kept.
  void clear();
  bool empty() const { return commands_.empty(); }
  // Takes `used` commands back for later drawing, with the storage they hold; `used` is left
  // empty.
  void recycle(std::vector<DrawCommand>& used);

 private:
  DrawCommand& push(DrawCommand::Kind kind, const Paint& paint);
  // The command the triangles go into, or null when they would not show.
  DrawCommand* beginTriangles(const Paint& paint, glm::vec2 low, glm::vec2 high);
  // Drops the command begun when it got no triangles.
  void endTriangles();
  bool visible(DrawSpace space, glm::vec2 low, glm::vec2 high) const;
  int circleSegments(DrawSpace space, float radius) const;
  // Circle corners into scratch_; false when the circle lies wholly outside the view.
  bool circleOutline(glm::vec2 center, float radius, float margin, const Paint& paint);

  std::vector<DrawCommand> commands_;
  std::vector<DrawCommand> spare_;  // cleared commands that keep their storage
  std::vector<glm::vec2> scratch_;  // corners of the circle being drawn
  std::optional<DrawView> view_;
  std::uint32_t nextSequence_ = 0;
};

}  // namespace engine
