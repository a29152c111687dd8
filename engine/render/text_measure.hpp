#pragma once

#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

// The box (width, height) that DrawList::text takes for `text` at font size `height`, in the
// same units as `height`. Lines are separated by '\n'. Works headless too; without the font
// file it estimates from the character count.
glm::vec2 measureText(std::string_view text, float height);

}  // namespace engine
