#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace engine {

Scene::~Scene() {
  destroyAll();
}

GameObject& Scene::create(std::string name, Transform* parent, bool active) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name), ++lastInstanceId_);
  GameObject& o = *owned;
  objects_.push_back(std::move(owned));
  o.activeSelf_ = active;
  o.activeInHierarchy_ = active;
  if (parent) o.transform_.setParent(parent, false);
  return o;
}

void Scene::markDestroyed(GameObject& o) {
  o.destroyed_ = true;
  for (Transform* child : o.transform_.children()) markDestroyed(child->gameObject());
}

void Scene::destroy(GameObject& object) {
  if (object.destroyed_) return;
  markDestroyed(object);
  object.refreshHierarchyActive();  // onDisable below, routines ended
  if (Engine::exists()) Engine::current().scheduler().stopAllOf(object);
  object.transform_.detachFromParent();
  destroyedObjects_.push_back(&object);
}

void Scene::destroy(Component& component) {
  if (component.destroyed_) return;
  bool wasActive = component.isActiveAndEnabled() && component.awoken_;
  component.destroyed_ = true;
  if (wasActive) component.onDisable();
  if (Engine::exists()) {
    Engine::current().scheduler().stopAll(component);
    Engine::current().scheduler().cancelAllInvokes(component);
  }
  destroyedComponents_.push_back(&component);
}

void Scene::keepAcrossLoads(GameObject& object) {
  object.transform_.root()->gameObject().kept_ = true;
}

GameObject* Scene::find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->activeInHierarchy_ && !o->destroyed_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

void Scene::runPendingStarts() {
  // Starts may add components and schedule more starts; those run in the same call.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->start();
    }
  }
}

void Scene::release(GameObject& o) {
  for (Transform* child : o.transform_.children()) release(child->gameObject());
  for (auto& c : o.components_) {
    if (c->awoken_) c->onDestroy();
    c->life_->alive = false;
  }
  o.life_->alive = false;
}

void Scene::removeDestroyed() {
  // onDestroy may destroy more; keep going until nothing is left.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    std::vector<Component*> comps;
    comps.swap(destroyedComponents_);
    for (Component* c : comps) {
      if (c->owner_->destroyed_) continue;  // goes with its object
      if (c->awoken_) c->onDestroy();
      c->life_->alive = false;
    }
    std::vector<GameObject*> objs;
    objs.swap(destroyedObjects_);
    for (GameObject* o : objs) release(*o);

    auto gone = [](const Component* c) { return !c || !c->life_->alive; };
    std::erase_if(pendingStart_, gone);
    for (Component*& c : components_) {
      if (c && gone(c)) c = nullptr;
    }
    std::erase(components_, nullptr);
    for (auto& o : objects_) {
      std::erase_if(o->components_, [](const auto& c) { return !c->life_->alive; });
    }
    std::erase_if(objects_, [](const auto& o) { return !o->life_->alive; });
  }
}

void Scene::unloadForLoad() {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (!o->transform_.parent() && !o->kept_ && !o->destroyed_) roots.push_back(o.get());
  }
  for (GameObject* r : roots) destroy(*r);
  removeDestroyed();
}

void Scene::destroyAll() {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (!o->transform_.parent() && !o->destroyed_) roots.push_back(o.get());
  }
  for (GameObject* r : roots) destroy(*r);
  removeDestroyed();
  objects_.clear();
  components_.clear();
  pendingStart_.clear();
}

}  // namespace engine
