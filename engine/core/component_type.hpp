#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

// A small number per component type, handed out on first use, so finding a component of a
// type is a comparison of numbers instead of a cast through the type's run-time information.
using ComponentTypeId = std::uint32_t;
inline constexpr ComponentTypeId kNoComponentType = std::numeric_limits<ComponentTypeId>::max();

namespace component_type_detail {

ComponentTypeId nextId();

// Types numbered past this are still found, by cast each time.
inline constexpr ComponentTypeId kRemembered = 2048;
enum : std::uint8_t { kUnknown = 0, kIs = 1, kIsNot = 2 };

// Whether a component of concrete type `have` is also a T (a base class or an interface it
// implements): asked of the run-time type information once per pair of types, then
// remembered. The answer never changes for a pair, so threads racing on an entry agree.
template <class T>
inline std::atomic<std::uint8_t> derives[kRemembered]{};

template <class T, class C>
bool isKindOf(ComponentTypeId have, C& component) {
  if (have >= kRemembered) return dynamic_cast<const T*>(&component) != nullptr;
  std::uint8_t known = derives<T>[have].load(std::memory_order_relaxed);
  if (known == kUnknown) {
    known = dynamic_cast<const T*>(&component) != nullptr ? kIs : kIsNot;
    derives<T>[have].store(known, std::memory_order_relaxed);
  }
  return known == kIs;
}

}  // namespace component_type_detail

template <class T>
ComponentTypeId componentTypeId() {
  static const ComponentTypeId id = component_type_detail::nextId();
  return id;
}

// The component as a T, or null when it is not one. `C` is Component; it is a parameter so
// headers that only declare Component can use this.
template <class T, class C>
T* componentCast(C* component) {
  using Want = std::remove_cv_t<T>;
  if (component == nullptr) return nullptr;
  if constexpr (std::is_same_v<Want, std::remove_cv_t<C>>) {
    return component;
  } else {
    const ComponentTypeId have = component->typeId();
    if (have != componentTypeId<Want>() &&
        !component_type_detail::isKindOf<Want>(have, *component)) {
      return nullptr;
    }
    if constexpr (std::is_base_of_v<std::remove_cv_t<C>, Want>) {
      return static_cast<T*>(component);
    } else {
      // An interface beside Component: its place in the object is only known to a cast.
      return dynamic_cast<T*>(component);
    }
  }
}

}  // namespace engine
