#include "engine/render/sprite.hpp"

#include <utility>

namespace engine {

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<const Image> image, glm::vec2 pivot) {
  if (!image) return nullptr;
  const int width = image->width();
  const int height = image->height();
  return std::make_shared<Sprite>(Sprite{std::move(image), 0, 0, width, height, pivot});
}

}  // namespace engine
