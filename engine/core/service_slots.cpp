/*
 * Hands out consecutive slot numbers, starting at 0, from one process-wide atomic counter.
 */
#include "engine/core/service_slots.hpp"

#include <atomic>

namespace engine {

std::size_t ServiceSlots::nextSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1);
}

}  // namespace engine
