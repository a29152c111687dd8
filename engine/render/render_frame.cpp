#include "engine/render/render_frame.hpp"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace engine {
namespace {

// Sorted through small keys: moving whole commands around costs more than the sort.
struct SortKey {
  int space, layer, order;
  std::uint32_t sequence;
  std::size_t index;
};

}  // namespace

RenderFrame resolveFrame(std::vector<DrawCommand> commands, int width, int height, Color background,
                         const std::optional<WorldView>& world) {
  RenderFrame frame;
  resolveFrameInto(frame, commands, width, height, background, world);
  return frame;
}

void resolveFrameInto(RenderFrame& frame, std::vector<DrawCommand>& commands, int width, int height,
                      Color background, const std::optional<WorldView>& world) {
  frame.width = width;
  frame.height = height;
  frame.background = background;
  frame.commands.clear();
  // Kept from frame to frame: the main thread resolves a frame every frame.
  thread_local std::vector<SortKey> keys;
  keys.clear();
  keys.reserve(commands.size());
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (!world && c.paint.space == DrawSpace::World) continue;
    keys.push_back(SortKey{c.paint.space == DrawSpace::World ? 0 : 1, c.paint.layer, c.paint.order,
                           c.sequence, i});
  }
  std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
    return std::tie(a.space, a.layer, a.order, a.sequence) <
           std::tie(b.space, b.layer, b.order, b.sequence);
  });

  const glm::vec2 half =
      world && world->screenCenter ? *world->screenCenter : glm::vec2(width * 0.5f, height * 0.5f);
  const float h = static_cast<float>(height);
  frame.commands.reserve(keys.size());
  for (const SortKey& k : keys) {
    DrawCommand& c = frame.commands.emplace_back(std::move(commands[k.index]));
    if (c.paint.space == DrawSpace::World) {
      const float ppu = world->pixelsPerUnit;
      for (glm::vec2& p : c.points) {
        const glm::vec2 s = (p - world->center) * ppu + half;
        p = {s.x, h - s.y};
      }
      c.textHeight *= ppu;
    } else {
      for (glm::vec2& p : c.points) p.y = h - p.y;
    }
  }
  commands.clear();
}

}  // namespace engine
