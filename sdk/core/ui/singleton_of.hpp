#pragma once

#include "engine/core/statics.hpp"

namespace GamePlugins {

// A screen or popup (`Base`) of which one stands at a time, reached through Instance(): the
// one that woke first, until it goes. Main thread.
template <class T, class Base>
class SingletonOf : public Base {
 public:
  static T* Instance() { return instanceSlot(); }
  // The same, for callers that must not rely on one existing.
  static T* CheckInstance() { return instanceSlot(); }

 protected:
  void awake() override {
    Base::awake();
    if (!instanceSlot()) instanceSlot() = static_cast<T*>(this);
  }
  void onDestroy() override {
    if (instanceSlot() == this) instanceSlot() = nullptr;
    Base::onDestroy();
  }

 private:
  static T*& instanceSlot() {
    static T* _instance = nullptr;
    static const bool registered = engine::Statics::onReset([] { _instance = nullptr; });
    (void)registered;
    return _instance;
  }
};

}  // namespace GamePlugins
