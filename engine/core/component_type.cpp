/*
 * Hands out component type numbers from 0 upwards; the atomic counter keeps them distinct across
 * threads.
 */
#include "engine/core/component_type.hpp"

namespace engine::component_type_detail {

ComponentTypeId nextId() {
  static std::atomic<ComponentTypeId> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::component_type_detail
