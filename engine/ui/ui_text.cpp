#include "engine/ui/ui_text.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/text_measure.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {
namespace {

float pixelHeightOf(const UiText& label) {
  const UiRect* rect = label.get<UiRect>();
  const UiCanvas* canvas = rect ? rect->canvas() : nullptr;
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  return label.fontSize * scale * std::abs(label.transform().lossyScale().y);
}

}  // namespace

UiTextFit UiText::fitted() const {
  const UiRect* rect = get<UiRect>();
  return fitIn(rect ? rect->screenRect() : ScreenRect{});
}

UiTextFit UiText::fitIn(const ScreenRect& box) const {
  const float pixelHeight = pixelHeightOf(*this);
  if (wrap) return UiTextFit::inBox(text, pixelHeight, std::abs(box.width), std::abs(box.height));
  UiTextFit one;
  one.lines = {text};
  one.fontSize = pixelHeight;
  one.lineHeight = measureText(text, pixelHeight).y;
  one.lineStep = one.lineHeight;
  return one;
}

void UiText::paint(UiPainter& painter, const ScreenRect& screenRect) const {
  if (text.empty()) return;
  if (!wrap) {
    painter.drawText(text, screenRect, pixelHeightOf(*this), align, color());
    return;
  }
  const UiTextFit fit = fitIn(screenRect);
  // Screen y grows upwards: the first line is the top one.
  const float centre = screenRect.y + screenRect.height * 0.5f;
  float lineCentre = centre + fit.blockHeight() * 0.5f - fit.lineHeight * 0.5f;
  for (const std::string& line : fit.lines) {
    const ScreenRect lineBox{screenRect.x, lineCentre - fit.lineHeight * 0.5f, screenRect.width,
                             fit.lineHeight};
    if (!line.empty()) painter.drawText(line, lineBox, fit.fontSize, align, color());
    lineCentre -= fit.lineStep;
  }
}

}  // namespace engine
