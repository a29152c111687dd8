#pragma once

#include <glm/vec2.hpp>

#include "engine/render/drawable.hpp"

namespace engine {

class UiPainter;

// The root of a screen-space UI tree. Layouts are authored for `referenceSize`; on another
// screen the whole tree is scaled by one factor taken from the width ratio, the height ratio,
// or a blend of the two. Canvas units are reference pixels: origin at the bottom-left corner
// of the screen, y up. Its tree is drawn over the world. Main thread.
class UiCanvas : public Drawable {
 public:
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;

  glm::vec2 referenceSize{kReferenceWidth, kReferenceHeight};
  // 0 follows the screen's width, 1 its height; between them the ratios are blended
  // geometrically, so 0.5 on a screen twice as wide and equally high scales by sqrt(2).
  float match = 1.0f;
  // Canvases with a higher order are drawn later and get the pointer first; equal orders keep
  // creation order. Only canvases at the root of a UI tree are ordered.
  int sortOrder = 0;

  // Screen pixels per canvas unit for a screen of the given size (or the current Screen).
  float scaleFactorFor(glm::vec2 screenPixels) const;
  float scaleFactor() const;
  // The canvas in canvas units: the screen divided by the scale factor.
  glm::vec2 size() const;

  // Paints every graphic of the tree in draw order (see UiTree).
  void paintTree(UiPainter& painter);
  void draw(DrawList& list) override;
};

}  // namespace engine
