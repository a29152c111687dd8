#include "sdk/core/ui/fps_controller.hpp"

#include <fmt/format.h>

#include "engine/core/color.hpp"
#include "engine/core/time.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/screen.hpp"

namespace rodove::sdk {
namespace {

constexpr float kSmoothing = 0.1f;
const engine::Color kYellow{1.0f, 0.9372549f, 0.0f, 1.0f};

}  // namespace

void FPSController::update() {
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing;
}

std::string FPSController::text() const {
  if (deltaTime <= 0.0f) return {};
  return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}

int FPSController::fontSize(int screenHeight) {
  return screenHeight * 5 / 110;
}

void FPSController::draw(engine::DrawList& list) {
  const std::string shown = text();
  if (shown.empty()) return;
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // Screen pixels count from the bottom: the top-left corner is pinned by the text's own.
  const glm::vec2 corner{xShow * width, height - yShow * height};
  list.text(shown, corner, static_cast<float>(fontSize(engine::Screen::height())),
            engine::Paint{.color = kYellow, .space = engine::DrawSpace::Screen, .layer = kLayer},
            glm::vec2(0.0f, 1.0f));
}

}  // namespace rodove::sdk
