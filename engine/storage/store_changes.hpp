#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

// A stored value; the index of the alternative is its kind on disk.
using StoreValue = std::variant<int, float, std::string>;

// What one or more frames changed in the key-value store, reduced to what the file needs: a
// clear first (deleteAll), then each key's last write or deletion.
struct StoreChanges {
  bool clearFirst = false;
  // A key's value, or nothing when it was deleted.
  std::unordered_map<std::string, std::optional<StoreValue>> writes;

  bool empty() const { return !clearFirst && writes.empty(); }
  // Changes as the log counts them: a clear is one.
  std::size_t count() const { return writes.size() + (clearFirst ? 1 : 0); }
  // Takes in changes made after these, so that committing the result once leaves the file as
  // committing both in turn would: a later clear drops every earlier write.
  void fold(StoreChanges later);
};

}  // namespace engine
