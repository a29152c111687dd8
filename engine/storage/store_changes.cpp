/*
 * Merges a later batch of changes into an earlier one, key by key.
 */
#include "engine/storage/store_changes.hpp"

#include <utility>

namespace engine {

void StoreChanges::fold(StoreChanges later) {
  if (later.clearFirst) {
    *this = std::move(later);
    return;
  }
  // clearFirst is left alone: an earlier clear still comes first.
  if (writes.empty()) {
    writes = std::move(later.writes);
    return;
  }
  for (auto& [key, value] : later.writes) writes.insert_or_assign(key, std::move(value));
}

}  // namespace engine
