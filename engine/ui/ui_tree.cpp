/*
 * Walks UI trees in drawing order and answers which object lies under a point. visitPlaced()
 * carries each parent's placement and canvas down the tree, so no rectangle has to climb to its
 * parents again. topmostHit() runs that walk over the sorted root canvases, and listenerAt()
 * climbs from its result to an object that handles the pointer.
 */
#include "engine/ui/ui_tree.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_graphic.hpp"
#include "engine/ui/ui_pointer.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {
namespace {

void visitObject(GameObject& object, const std::function<void(GameObject&)>& visit) {
  // Returning here skips the whole subtree, not just this object.
  if (object.isDestroyed() || !object.activeInHierarchy()) return;
  visit(object);
  // Copied: a visitor may reparent or create objects.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) visitObject(child->gameObject(), visit);
}

bool catchesPointer(const GameObject& object) {
  for (const auto& c : object.components()) {
    const auto* graphic = componentCast<const UiGraphic>(c.get());
    if (graphic && !graphic->isDestroyed() && graphic->enabled() && graphic->catchesPointer) {
      return true;
    }
  }
  return false;
}

bool listens(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->isDestroyed() || !c->enabled()) continue;
    if (componentCast<const UiPointerHandler>(c.get())) return true;
  }
  return false;
}

}  // namespace

// What a placed walk hands from an object to its children.
struct UiTree::PlacedWalk {
  const PlacedVisitor& visit;
  std::uint64_t structureVersion;

  struct Context {
    UiCanvas* canvas;             // the nearest canvas at or above the object
    float scaleFactor;            // that canvas's
    UiRect::Placed canvasPlaced;  // the whole of that canvas
  };

  // The scale factor and canvas placement are worked out once per canvas and then passed down by
  // value, so a nested canvas changes them for its own subtree only.
  static Context contextOf(UiCanvas* canvas) {
    return Context{canvas, canvas->scaleFactor(), UiRect::canvasPlacement(canvas)};
  }

  // `fromParent` is where the parent puts this object's rectangle (see UiRect::parentPlacement).
  void object(GameObject& object, const UiRect::Placed& fromParent, Context context) const {
    if (object.isDestroyed() || !object.activeInHierarchy()) return;
    UiCanvas* own = object.get<UiCanvas>();
    // The walk's root already comes with its own context; only a nested canvas needs a new one.
    if (own && own != context.canvas) context = contextOf(own);
    const UiRect* rect = object.get<UiRect>();
    // Without a UiRect the children are laid out in the whole canvas, which matches
    // UiRect::parentPlacement().
    UiRect::Placed placed = context.canvasPlaced;
    if (rect) {
      // Fills the rectangle's cache as canvas() would, so a later canvas() call needs no search
      // until the tree changes.
      rect->keepCanvas(context.canvas, structureVersion);
      if (!own) placed = rect->placeInside(fromParent);
      // A disabled rectangle is not visited, but its placement still goes down to its children.
      if (rect->enabled()) visit(object, *rect, UiRect::toScreen(placed.rect, context.scaleFactor));
    }
    // Indexed, not copied: the visitor leaves the tree alone, and an index stays safe anyway.
    const std::vector<Transform*>& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      this->object(children[i]->gameObject(), placed, context);
    }
  }
};

void UiTree::visitPlaced(UiCanvas& canvas, const PlacedVisitor& visit) {
  const PlacedWalk walk{visit, canvas.gameObject().scene().structureVersion()};
  // The empty placement is never read: the root object has a canvas, so it takes the canvas's
  // placement.
  walk.object(canvas.gameObject(), UiRect::Placed{}, PlacedWalk::contextOf(&canvas));
}

std::vector<UiCanvas*> UiTree::canvasesInDrawOrder(const Scene& scene) {
  std::vector<UiCanvas*> roots;
  for (UiCanvas* canvas : scene.findAll<UiCanvas>()) {
    if (!canvas->isActiveAndEnabled()) continue;
    const Transform* parent = canvas->transform().parent();
    // The search starts at the parent because getInParent() also looks at the object it is called
    // on and would find this canvas itself.
    if (parent && parent->gameObject().getInParent<UiCanvas>()) continue;
    roots.push_back(canvas);
  }
  // The sort must be stable to keep equal orders in the order found: orders 1, 0, 1 become 0, then
  // the first 1, then the second.
  std::stable_sort(roots.begin(), roots.end(), [](const UiCanvas* a, const UiCanvas* b) {
    return a->sortOrder < b->sortOrder;
  });
  return roots;
}

void UiTree::visitInDrawOrder(UiCanvas& canvas, const std::function<void(GameObject&)>& visit) {
  visitObject(canvas.gameObject(), visit);
}

GameObject* UiTree::topmostHit(const Scene& scene, glm::vec2 screenPoint) {
  GameObject* top = nullptr;
  for (UiCanvas* canvas : canvasesInDrawOrder(scene)) {
    visitPlaced(*canvas, [&](GameObject& object, const UiRect&, const ScreenRect& screen) {
      // Later objects are drawn over earlier ones, so each hit replaces the last and the one left
      // at the end is on top.
      if (catchesPointer(object) && UiRect::holds(screen, screenPoint)) top = &object;
    });
  }
  return top;
}

// Only the topmost hit is followed: if neither it nor a parent listens, the result is null even
// when a listening widget lies underneath.
GameObject* UiTree::listenerAt(const Scene& scene, glm::vec2 screenPoint) {
  GameObject* hit = topmostHit(scene, screenPoint);
  for (GameObject* object = hit; object;) {
    if (listens(*object)) return object;
    // Tested after listens(), so the canvas's own object can still be the listener, but nothing
    // above it can.
    if (object->get<UiCanvas>()) return nullptr;
    Transform* parent = object->transform().parent();
    object = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace engine
