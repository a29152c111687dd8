#pragma once

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

namespace Battle {

// The base of the game's managers: one stored instance per T. The instance registers itself
// when its component is created (or first activated), before any other start-up step of T;
// a later one replaces it. Instance() finds one in the scene when none is stored. Main
// thread.
template <class T>
class Singleton : public engine::Component {
 public:
  // The stored instance; else the first active one in the scene, which is then stored; else
  // null with the error "Instance doesn't exist" in the log.
  static T* Instance() {
    if (T* found = TryInstance()) return found;
    engine::logError("Instance doesn't exist");
    return nullptr;
  }

  // The same lookup for callers to whom no instance is a normal case (no player in the menu
  // scene, no manager in a test): null without a log line.
  static T* TryInstance() {
    T* stored = slot().get();
    // Destroying is deferred to the end of the frame; one that was destroyed is gone already.
    if (stored && !stored->isDestroyed() && !stored->gameObject().isDestroyed()) return stored;
    if (engine::Engine::exists()) {
      if (T* found = engine::Engine::current().scene().template findFirst<T>()) {
        slot() = found->template handleAs<T>();
        return found;
      }
    }
    return nullptr;
  }

 protected:
  // Derived classes that override these call them first (awake) and last (onDestroy).
  void awake() override { RegisterInstance(); }
  void onDestroy() override { ClearInstance(); }

  void RegisterInstance() {
    if (T* self = gameObject().template get<T>()) slot() = self->template handleAs<T>();
  }
  void ClearInstance() {
    // Only its own registration: a replaced instance going away leaves the newer one.
    if (slot().get() == static_cast<engine::Component*>(this)) slot() = engine::Handle<T>();
  }

 private:
  static engine::Handle<T>& slot() {
    static engine::Handle<T> stored;
    static const bool registered = engine::Statics::onReset([] { stored = engine::Handle<T>(); });
    (void)registered;
    return stored;
  }
};

}  // namespace Battle
