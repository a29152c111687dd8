/*
 * Draws the text at a size in pixels: font size times canvas scale times the transform's vertical
 * scale.
 */
#include "engine/ui/ui_text.hpp"

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

void UiText::paint(UiPainter& painter, const ScreenRect& screenRect) const {
  if (text.empty()) return;
  const UiRect* rect = get<UiRect>();
  const UiCanvas* canvas = rect ? rect->canvas() : nullptr;
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  // The absolute value keeps the letter height positive under a mirrored parent.
  const float lossy = std::abs(transform().lossyScale().y);
  painter.drawText(text, screenRect, fontSize * scale * lossy, align, color());
}

}  // namespace engine
