#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Component;
class Scene;
class Transform;

// A named scene object with a transform and components. Created and owned by the Scene.
class GameObject {
 public:
  using MessageHandler = std::function<void(const std::string&)>;

  GameObject(Scene& scene, std::string name, int instanceId);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int instanceId() const { return instanceId_; }
  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_.get(); }
  const Transform& transform() const { return transform_.get(); }
  // The transform's world and local positions, for code that places or reads an object in
  // passing and need not see the Transform class (touching its header rebuilds all who do).
  glm::vec3 position() const;
  void setPosition(const glm::vec3& world);
  void setLocalPosition(const glm::vec3& local);
  // The object of the transform's parent; null at a root.
  const GameObject* parentObject() const;

  std::string tag;
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);
  bool isDestroyed() const { return destroyed_; }
  bool keptAcrossLoads() const { return kept_; }

  Handle<GameObject> handle() const {
    return Handle<GameObject>(const_cast<GameObject*>(this), life_);
  }

  // Adds a component; it is awoken and enabled at once when the object is active.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    owned->typeId_ = componentTypeId<T>();
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }

  template <class T>
  T* get() const {
    for (const auto& c : components_) {
      if (T* t = componentCast<T>(c.get()); t && !isGone(*c)) return t;
    }
    return nullptr;
  }

  // This object first, then its descendants depth-first in child order.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit(includeInactive, [&](const GameObject& o) {
      found = o.get<T>();
      return found != nullptr;
    });
    return found;
  }

  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    visit(includeInactive, [&](const GameObject& o) {
      for (const auto& c : o.components_) {
        if (T* t = componentCast<T>(c.get()); t && !isGone(*c)) all.push_back(t);
      }
      return false;
    });
    return all;
  }

  template <class T>
  T* getInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject()) {
      if (T* found = o->get<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Messages sent to this object by name (MessageBus) reach only handlers registered here.
  void setMessageHandler(const std::string& method, MessageHandler handler);
  void removeMessageHandler(const std::string& method);
  const MessageHandler* messageHandler(const std::string& method) const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  // Holds the transform in place, as a member of its class would be, while this header only
  // names the class: most units that see objects never touch a transform, and need not be
  // rebuilt when its header changes. game_object.cpp checks that the room fits.
  class TransformSlot {
   public:
    explicit TransformSlot(GameObject& owner);
    TransformSlot(const TransformSlot&) = delete;
    TransformSlot& operator=(const TransformSlot&) = delete;
    ~TransformSlot();
    Transform& get() { return *std::launder(reinterpret_cast<Transform*>(bytes_)); }
    const Transform& get() const {
      return *std::launder(reinterpret_cast<const Transform*>(bytes_));
    }

   private:
    alignas(16) std::byte bytes_[160];
  };

  static bool isGone(const Component& c);
  void attach(std::unique_ptr<Component> component);
  // Visits this object and its descendants until `fn` returns true.
  bool visit(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;
  void refreshHierarchyActive();
  void applyActive(bool nowActive);

  Scene& scene_;
  std::string name_;
  int instanceId_;
  TransformSlot transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unordered_map<std::string, MessageHandler> messageHandlers_;
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
};

}  // namespace engine
