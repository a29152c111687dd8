#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class Scene;
class UiCanvas;
class UiRect;
struct ScreenRect;

// The order UI is drawn in, and therefore which rectangle is on top: canvases by sort order
// (equal orders in creation order), and inside a canvas each object before its children and
// children in sibling order, so a later sibling covers an earlier one. Only active objects
// take part. Main thread.
class UiTree {
 public:
  // Canvases at the root of a UI tree (a canvas inside another one is part of that tree).
  static std::vector<UiCanvas*> canvasesInDrawOrder(const Scene& scene);
  static void visitInDrawOrder(UiCanvas& canvas, const std::function<void(GameObject&)>& visit);
  // The same walk, for the objects with an enabled rectangle, each given with its rectangle
  // in screen pixels. Rectangles are placed on the way down, each inside its parent's, and
  // learn their canvas from it. The visitor must not change the tree.
  using PlacedVisitor = std::function<void(GameObject&, const UiRect&, const ScreenRect&)>;
  static void visitPlaced(UiCanvas& canvas, const PlacedVisitor& visit);

  // The topmost object whose rectangle holds the point and whose graphic catches the
  // pointer, or null.
  static GameObject* topmostHit(const Scene& scene, glm::vec2 screenPoint);
  // The hit object or its nearest parent (within its canvas) with an enabled pointer handler.
  static GameObject* listenerAt(const Scene& scene, glm::vec2 screenPoint);

 private:
  struct PlacedWalk;
};

}  // namespace engine
