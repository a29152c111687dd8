#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class DrawList;

// A component that draws. The render service asks every active and enabled drawable for its
// drawing once a frame; the drawing is sorted by space, layer and order, not by who drew it.
class Drawable : public Component {
 public:
  Drawable();
  ~Drawable() override;

  // Called by the render service each frame after every lateUpdate, on the main thread:
  // submit this frame's drawing. Do not create, destroy or (de)activate objects here.
  virtual void draw(DrawList& list) = 0;

  // Every live drawable, in creation order (the render service filters the inactive ones).
  static const std::vector<Drawable*>& all();
};

}  // namespace engine
