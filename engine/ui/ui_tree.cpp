#include "engine/ui/ui_tree.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_graphic.hpp"
#include "engine/ui/ui_pointer.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {
namespace {

void visitObject(GameObject& object, const std::function<void(GameObject&)>& visit) {
  if (object.isDestroyed() || !object.activeInHierarchy()) return;
  visit(object);
  // Copied: a visitor may reparent or create objects.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) visitObject(child->gameObject(), visit);
}

bool catchesPointer(const GameObject& object) {
  for (const auto& c : object.components()) {
    const auto* graphic = dynamic_cast<const UiGraphic*>(c.get());
    if (graphic && !graphic->isDestroyed() && graphic->enabled() && graphic->catchesPointer) {
      return true;
    }
  }
  return false;
}

bool listens(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->isDestroyed() || !c->enabled()) continue;
    if (dynamic_cast<const UiPointerHandler*>(c.get())) return true;
  }
  return false;
}

}  // namespace

std::vector<UiCanvas*> UiTree::canvasesInDrawOrder(const Scene& scene) {
  std::vector<UiCanvas*> roots;
  for (UiCanvas* canvas : scene.findAll<UiCanvas>()) {
    if (!canvas->isActiveAndEnabled()) continue;
    const Transform* parent = canvas->transform().parent();
    if (parent && parent->gameObject().getInParent<UiCanvas>()) continue;
    roots.push_back(canvas);
  }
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
    visitInDrawOrder(*canvas, [&](GameObject& object) {
      const UiRect* rect = object.get<UiRect>();
      if (!rect || !rect->enabled() || !catchesPointer(object)) return;
      if (rect->containsScreenPoint(screenPoint)) top = &object;
    });
  }
  return top;
}

GameObject* UiTree::listenerAt(const Scene& scene, glm::vec2 screenPoint) {
  GameObject* hit = topmostHit(scene, screenPoint);
  for (GameObject* object = hit; object;) {
    if (listens(*object)) return object;
    if (object->get<UiCanvas>()) return nullptr;
    Transform* parent = object->transform().parent();
    object = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace engine
