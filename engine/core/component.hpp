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
  // The hooks. Each does nothing here, so that a component overrides only those it needs.
  //
  // Once, when the component first becomes part of an active object: inside add<T>() on an
  // active object, or when its object is first activated. Components added after it and
  // other objects of the same load may not be awake yet: look them up in start(), not here.
  virtual void awake() {}
  // Each time the component becomes active and enabled (after awake() the first time), and
  // each time it stops being so (deactivated, disabled, destroyed). The two come strictly in
  // turn. When the object is being deactivated or destroyed, a routine or delayed call
  // started in onDisable() is refused.
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Once, before the first update or fixed update after it was enabled; every awake() of the
  // scene load has run by then. Never called for a component destroyed before it.
  virtual void start() {}
  // Once a frame while active and enabled, after the fixed steps; Time::deltaTime() is the
  // frame's scaled time. Must not wait for anything: the whole frame waits with it.
  virtual void update() {}
  // Each fixed step (Time::deltaTime() reads the fixed step there), before the physics step:
  // none, one or several per frame, so nothing here may count frames.
  virtual void fixedUpdate() {}
  // Once a frame after every update, the deferred steps, the tweens and the animation, before
  // drawing (cameras follow here). What it moves, physics sees only at the next fixed step.
  virtual void lateUpdate() {}
  // At the end of the frame in which the component or its object was destroyed, after
  // onDisable(): the object is inactive and detached, and the components of its children
  // have had theirs (their handles read null). Routines and delayed calls started here are
  // refused.
  virtual void onDestroy() {}
  // Outside the frame, on the main thread, for every active and enabled component (started or
  // not), when the application is paused or resumed, gains or loses focus, is short of memory,
  // or quits. Stored state is saved after the pause and quit hooks: write what must persist
  // there, and never wait for a later frame in onApplicationQuit(), since none comes.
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
