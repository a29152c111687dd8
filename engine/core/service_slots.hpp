#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/engine_service.hpp"

namespace engine {

// The engine's services found by their type in one indexed read: each service type gets a
// slot number the first time it is named, and the slot of a running engine holds its
// service of exactly that type. Main thread (the numbering itself is safe on any thread).
class ServiceSlots {
 public:
  template <class T>
  static std::size_t slotOf() {
    static const std::size_t slot = nextSlot();
    return slot;
  }

  // The service of type T, or null when none was put.
  template <class T>
  T* get() const {
    const std::size_t slot = slotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }
  // The first service put for a type keeps the slot.
  template <class T>
  void put(T& service) {
    const std::size_t slot = slotOf<T>();
    if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
    if (!slots_[slot]) slots_[slot] = &service;
  }
  // Empties the slot that holds `service`, if any.
  void drop(const EngineService& service) {
    for (EngineService*& s : slots_) {
      if (s == &service) s = nullptr;
    }
  }

 private:
  static std::size_t nextSlot();

  std::vector<EngineService*> slots_;
};

}  // namespace engine
