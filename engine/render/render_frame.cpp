#include "engine/render/render_frame.hpp"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace engine {

RenderFrame resolveFrame(std::vector<DrawCommand> commands, int width, int height, Color background,
                         const std::optional<WorldView>& world) {
  RenderFrame frame;
  frame.width = width;
  frame.height = height;
  frame.background = background;
  if (!world) {
    std::erase_if(commands, [](const DrawCommand& c) { return c.paint.space == DrawSpace::World; });
  }
  // Sorted through small keys: moving whole commands around costs more than the sort.
  struct Key {
    int space, layer, order;
    std::uint32_t sequence;
    std::size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(commands.size());
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    keys.push_back(Key{c.paint.space == DrawSpace::World ? 0 : 1, c.paint.layer, c.paint.order,
                       c.sequence, i});
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.space, a.layer, a.order, a.sequence) <
           std::tie(b.space, b.layer, b.order, b.sequence);
  });
  std::vector<DrawCommand> sorted;
  sorted.reserve(commands.size());
  for (const Key& k : keys) sorted.push_back(std::move(commands[k.index]));
  commands = std::move(sorted);

  const glm::vec2 half =
      world && world->screenCenter ? *world->screenCenter : glm::vec2(width * 0.5f, height * 0.5f);
  const float h = static_cast<float>(height);
  for (DrawCommand& c : commands) {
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
  frame.commands = std::move(commands);
  return frame;
}

}  // namespace engine
