#pragma once

#include <memory>

#include "engine/core/color.hpp"

namespace engine {
class Image;
}

namespace platform::android {

// The picture a simulated in-game ad shows: a panel of `brand` with a white border, a band of
// `accent` across it and a row of bars that reads as a slogan from afar. Made in code, the
// same each time.
std::shared_ptr<engine::Image> simulatedAdImage(engine::Color brand, engine::Color accent);

}  // namespace platform::android
