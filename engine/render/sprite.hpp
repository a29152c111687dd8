#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/image.hpp"

namespace engine {

// A picture cut from an image: the part of `image` at (x, y) of width x height pixels, rows
// counted from the top, and its pivot as a fraction of that part ((0, 0) the bottom-left
// corner, (0.5, 0.5) the middle). Shares the image with whoever else draws it.
struct Sprite {
  std::shared_ptr<const Image> image{};
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  glm::vec2 pivot{0.5f, 0.5f};

  // All of `image` with the given pivot; null for a missing image.
  static std::shared_ptr<Sprite> whole(std::shared_ptr<const Image> image, glm::vec2 pivot);
};

}  // namespace engine
