/*
 * Holds the loaded assets in one ordered map, keyed by the address that stands for the kind and
 * then by path. The map is made on first use and emptied through a Statics reset hook.
 */
#include "engine/assets/asset_cache.hpp"

#include <map>
#include <utility>

#include "engine/core/statics.hpp"

namespace engine {
namespace {

using Key = std::pair<const void*, std::string>;

// The mixed overloads let a lookup compare views without building a string. They must order
// exactly as Key does, kind first and then path, or find would miss entries that put stored.
struct KeyLess {
  using is_transparent = void;
  bool operator()(const Key& a, const Key& b) const { return a < b; }
  bool operator()(const Key& a, const std::pair<const void*, std::string_view>& b) const {
    return a.first != b.first ? a.first < b.first : std::string_view(a.second) < b.second;
  }
  bool operator()(const std::pair<const void*, std::string_view>& a, const Key& b) const {
    return a.first != b.first ? a.first < b.first : a.second < std::string_view(b.second);
  }
};

using Cache = std::map<Key, std::shared_ptr<const void>, KeyLess>;

Cache& cache() {
  static Cache c;
  // A static initialiser runs once, so the hook is added only on the first call.
  static const bool registered = Statics::onReset([] { c.clear(); });
  (void)registered;
  return c;
}

}  // namespace

// Null means never loaded; a pointer to an empty shared_ptr is a remembered failure. The pointer
// leads into the map, so it dies with clear.
const std::shared_ptr<const void>* AssetCache::find(const void* kind, std::string_view path) {
  const Cache& c = cache();
  auto it = c.find(std::pair<const void*, std::string_view>(kind, path));
  return it == c.end() ? nullptr : &it->second;
}

void AssetCache::put(const void* kind, std::string_view path, std::shared_ptr<const void> asset) {
  cache()[Key(kind, std::string(path))] = std::move(asset);
}

void AssetCache::clear() {
  cache().clear();
}

std::size_t AssetCache::size() {
  return cache().size();
}

}  // namespace engine
