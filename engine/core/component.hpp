#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a scene object. The engine calls the hooks below on the main thread,
// in the frame order of Engine::step. Hooks may create, activate and destroy objects; a
// destroyed object stays usable until the end of the frame.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyed_; }

  Handle<Component> handle() const {
    return Handle<Component>(const_cast<Component*>(this), life_);
  }
  template <class T>
  Handle<T> handleAs() const {
    return Handle<T>(dynamic_cast<T*>(const_cast<Component*>(this)), life_);
  }

  // A component of this object (GameObject::get). Callers include game_object.hpp: `Object`
  // is GameObject, a parameter so that this header need only name the class.
  template <class T, class Object = GameObject>
  T* get() const {
    return static_cast<Object*>(owner_)->template get<T>();
  }

  // The number of this component's own type (kNoComponentType for one not added through
  // GameObject::add).
  ComponentTypeId typeId() const { return typeId_; }

  // Deferred steps: the routine runs at once up to its first wait, then resumes in later
  // frames. It ends when this object is deactivated or destroyed, or when stopped. Starting
  // one on an inactive object logs a warning and does nothing.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // A delayed call under a name, after `seconds` of scaled time; ended like routines.
  void invoke(const std::string& name, float seconds, std::function<void()> call);
  void cancelInvoke(const std::string& name);
  void cancelInvoke();
  bool isInvoking(const std::string& name) const;

 protected:
  // When the component first becomes part of an active object (creation or first activation).
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Once, before the first update or fixed update after it was enabled.
  virtual void start() {}
  virtual void update() {}
  // Each fixed step (Time::deltaTime() reads the fixed step there), before the physics step.
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  // At the end of the frame in which the component or its object was destroyed.
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onLowMemory() {}
  virtual void onApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;

  // onEnable and onDisable strictly in turn, whichever path (activation, setEnabled, a hook
  // that adds components or deactivates the object midway) asks for them.
  void raiseEnable();
  void raiseDisable();

  GameObject* owner_ = nullptr;
  ComponentTypeId typeId_ = kNoComponentType;
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool live_ = false;  // onEnable was the last of the two it heard
};

}  // namespace engine
