#include "engine/core/scene.hpp"

#include <algorithm>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"

namespace engine {

Scene::~Scene() {
  destroyAll();
}

void Scene::reportHookException(const Component& c, const std::exception& e) {
  logError("exception in a component of '" + c.gameObject().name() + "': " + e.what());
}

GameObject& Scene::create(std::string name, Transform* parent, bool active) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name), ++lastInstanceId_);
  GameObject& o = *owned;
  objects_.push_back(std::move(owned));
  o.activeSelf_ = active;
  o.activeInHierarchy_ = active;
  if (parent) o.transform().setParent(parent, false);
  return o;
}

void Scene::markDestroyed(GameObject& o) {
  o.destroyed_ = true;
  for (Transform* child : o.transform().children()) markDestroyed(child->gameObject());
}

void Scene::destroy(GameObject& object) {
  if (object.destroyed_) return;
  markDestroyed(object);
  object.refreshHierarchyActive();  // onDisable below, routines ended
  if (Engine::exists()) Engine::current().scheduler().stopAllOf(object);
  object.transform().detachFromParent();
  destroyedObjects_.push_back(&object);
}

void Scene::destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  noteStructureChange();
  component.raiseDisable();
  if (Engine::exists()) {
    Engine::current().scheduler().stopAll(component);
    Engine::current().scheduler().cancelAllInvokes(component);
  }
  destroyedComponents_.push_back(&component);
}

void Scene::keepAcrossLoads(GameObject& object) {
  object.transform().root()->gameObject().kept_ = true;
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
      auto start = [](Component& started) { started.start(); };
      guarded(*c, start);
    }
  }
}

void Scene::release(GameObject& o) {
  if (!o.life_->alive) return;
  // Copied and indexed: onDestroy may move children away or add components.
  const std::vector<Transform*> children = o.transform().children();
  for (Transform* child : children) release(child->gameObject());
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.awoken_) c.onDestroy();
    c.life_->alive = false;
  }
  o.life_->alive = false;
}

void Scene::removeDestroyed() {
  // onDestroy may destroy more; keep going until nothing is left.
  if (!destroyedObjects_.empty() || !destroyedComponents_.empty()) noteStructureChange();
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
    // The hooks may have hung objects under a freed one (they go with it, in the next round)
    // or moved a freed one under a live one (it leaves that one).
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      Transform* parent = o->transform().parent();
      if (!parent) continue;
      const bool alive = o->life_->alive;
      const bool parentAlive = parent->gameObject().life_->alive;
      if (!alive && parentAlive) {
        o->transform().detachFromParent();
      } else if (alive && !parentAlive) {
        destroy(*o);
      }
    }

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
  // Again while the old scene's hooks make objects as it goes (a wreck left by a fighter):
  // those belong to the old scene too. Bounded, should every round make more.
  constexpr int kMaxRounds = 16;
  for (int round = 0;; ++round) {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
      if (!o->transform().parent() && !o->kept_ && !o->destroyed_) roots.push_back(o.get());
    }
    if (roots.empty()) return;
    if (round == kMaxRounds) {
      logWarning("scene load: objects made while the old scene was removed are kept: " +
                 std::to_string(roots.size()));
      return;
    }
    for (GameObject* r : roots) destroy(*r);
    removeDestroyed();
  }
}

void Scene::destroyAll() {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (!o->transform().parent() && !o->destroyed_) roots.push_back(o.get());
  }
  for (GameObject* r : roots) destroy(*r);
  removeDestroyed();
  objects_.clear();
  components_.clear();
  pendingStart_.clear();
}

}  // namespace engine
