#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

class Component;

// Owns every scene object. Main thread.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // A new object, active unless asked otherwise, under `parent` when one is given.
  GameObject& create(std::string name, Transform* parent = nullptr, bool active = true);

  // Deactivates at once, detaches from the parent, ends its routines; onDestroy and freeing
  // follow at the end of the frame. Children go with it.
  void destroy(GameObject& object);
  void destroy(Component& component);

  // The object's root survives scene loads.
  void keepAcrossLoads(GameObject& object);

  // An active object by name (the first created, if several share it).
  GameObject* find(std::string_view name) const;

  template <class T>
  T* findFirst(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy())) continue;
      if (T* t = o->get<T>()) {
        if (includeInactive || static_cast<const Component*>(t)->enabled()) return t;
      }
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> findAll(bool includeInactive = false) const {
    std::vector<T*> all;
    for (const auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy())) continue;
      for (const auto& c : o->components()) {
        if (T* t = componentCast<T>(c.get()); t && !c->isDestroyed()) all.push_back(t);
      }
    }
    return all;
  }

  // Moves on whenever something a lookup up the tree depends on changes: an object reparented,
  // a component added or destroyed, objects freed. A lookup may be kept while it stands still.
  std::uint64_t structureVersion() const { return structureVersion_; }

  std::size_t objectCount() const { return objects_.size(); }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Frame phases, called by Engine::step.
  void runPendingStarts();
  template <class Fn>
  void forEachUpdating(Fn&& fn) {
    // Components added during the walk join from the next frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = components_[i];
      if (c && c->started_ && activeAndEnabled(*c)) guarded(*c, fn);
    }
  }
  template <class Fn>
  void forEachActive(Fn&& fn) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = components_[i];
      if (c && activeAndEnabled(*c)) guarded(*c, fn);
    }
  }
  void removeDestroyed();
  // Destroys every object not kept across loads and removes it.
  void unloadForLoad();
  // Destroys and removes everything (shutdown).
  void destroyAll();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  // Component::isActiveAndEnabled, inline: the frame's walks ask it of every component.
  static bool activeAndEnabled(const Component& c) {
    return c.enabled_ && !c.destroyed_ && c.owner_ && c.owner_->activeInHierarchy();
  }

  // A hook that throws is logged and the frame goes on, so one faulty component cannot end
  // the game.
  template <class Fn>
  static void guarded(Component& c, Fn& fn) {
    try {
      fn(c);
    } catch (const std::exception& e) {
      reportHookException(c, e);
    }
  }
  static void reportHookException(const Component& c, const std::exception& e);

  void registerComponent(Component& c) {
    components_.push_back(&c);
    noteStructureChange();
  }
  void noteStructureChange() { ++structureVersion_; }
  void scheduleStart(Component& c) { pendingStart_.push_back(&c); }
  void markDestroyed(GameObject& o);
  void release(GameObject& o);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null where one was removed
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  int lastInstanceId_ = 0;
  std::uint64_t structureVersion_ = 0;
};

}  // namespace engine
