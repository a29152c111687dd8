#include "engine/ui/ui_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_graphic.hpp"
#include "engine/ui/ui_painter.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_tree.hpp"

namespace engine {
namespace {

// Screen-space drawing on the canvas's layer; the draw list keeps submission order within a
// layer, which is the tree's draw order.
class DrawListPainter final : public UiPainter {
 public:
  DrawListPainter(DrawList& list, int layer) : list_(list), layer_(layer) {}

  void fillRect(const ScreenRect& r, Color color) override {
    list_.fillRect(glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f),
                   glm::vec2(std::abs(r.width), std::abs(r.height)), 0.0f, paint(color));
  }
  void fillPolygon(std::span<const glm::vec2> corners, Color color) override {
    list_.fillPolygon(corners, paint(color));
  }
  void drawImage(const std::shared_ptr<const Image>& image, const ScreenRect& r,
                 Color color) override {
    list_.image(image, glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f),
                glm::vec2(std::abs(r.width), std::abs(r.height)), 0.0f, paint(color));
  }
  void drawText(std::string_view text, const ScreenRect& box, float pixelHeight, UiTextAlign align,
                Color color) override {
    const float y = box.y + box.height * 0.5f;
    switch (align) {
      case UiTextAlign::Left:
        list_.text(text, glm::vec2(box.x, y), pixelHeight, paint(color), glm::vec2(0.0f, 0.5f));
        return;
      case UiTextAlign::Center:
        list_.text(text, glm::vec2(box.x + box.width * 0.5f, y), pixelHeight, paint(color));
        return;
      case UiTextAlign::Right:
        list_.text(text, glm::vec2(box.x + box.width, y), pixelHeight, paint(color),
                   glm::vec2(1.0f, 0.5f));
        return;
    }
  }

 private:
  Paint paint(Color color) const {
    return Paint{.color = color, .space = DrawSpace::Screen, .layer = layer_, .order = 0};
  }
  DrawList& list_;
  int layer_;
};

}  // namespace

float UiCanvas::scaleFactorFor(glm::vec2 screenPixels) const {
  if (referenceSize.x <= 0.0f || referenceSize.y <= 0.0f || screenPixels.x <= 0.0f ||
      screenPixels.y <= 0.0f) {
    return 1.0f;
  }
  const float blend = std::clamp(match, 0.0f, 1.0f);
  // Blending in log space keeps the factor between the two ratios and symmetric for screens
  // that are wider or taller than the reference by the same proportion.
  const float byWidth = std::log2(screenPixels.x / referenceSize.x);
  const float byHeight = std::log2(screenPixels.y / referenceSize.y);
  return std::exp2(byWidth + (byHeight - byWidth) * blend);
}

float UiCanvas::scaleFactor() const {
  return scaleFactorFor(
      glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

glm::vec2 UiCanvas::size() const {
  return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
         scaleFactor();
}

void UiCanvas::paintTree(UiPainter& painter) {
  UiTree::visitPlaced(*this, [&](GameObject& object, const UiRect&, const ScreenRect& screen) {
    for (const auto& c : object.components()) {
      const auto* graphic = componentCast<const UiGraphic>(c.get());
      if (!graphic || graphic->isDestroyed() || !graphic->enabled()) continue;
      if (graphic->color().a <= 0.0f) continue;
      graphic->paint(painter, screen);
    }
  });
}

void UiCanvas::draw(DrawList& list) {
  // A canvas inside another one is drawn as part of that one's tree.
  const Transform* parent = transform().parent();
  if (parent && parent->gameObject().getInParent<UiCanvas>()) return;
  DrawListPainter painter(list, sortOrder);
  paintTree(painter);
}

}  // namespace engine
