#pragma once

#include "engine/core/statics.hpp"

namespace rodove::sdk {

// The single instance of an SDK object reached through its static Instance(): the first one
// created claims it, later copies do not replace it, and it is cleared when that one goes
// (and between runs, with the other statics). Main thread.
template <class T>
class RegisteredInstance {
 public:
  static T* get() { return slot(); }
  // True when `candidate` is (now) the registered one.
  static bool claim(T* candidate) {
    if (!slot()) slot() = candidate;
    return slot() == candidate;
  }
  static void release(const T* leaving) {
    if (slot() == leaving) slot() = nullptr;
  }

 private:
  static T*& slot() {
    static T* instance = nullptr;
    static const bool registered = engine::Statics::onReset([] { instance = nullptr; });
    (void)registered;
    return instance;
  }
};

}  // namespace rodove::sdk
