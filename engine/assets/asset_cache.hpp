#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The one cache of loaded assets (content records, skeletons, animation controllers), by
// kind and resource path: each is read and parsed once per engine, however many fighters,
// weapons or projectiles are built from it. A failed load is remembered too, so a missing or
// broken file logs once rather than at every spawn. Emptied when the engine shuts down and
// when the assets folder changes. Main thread.
class AssetCache {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<const T>(const std::string& path)>;

  // The asset of kind T at `path`: the cached one, else what `load` makes of it (kept, null
  // included).
  template <class T>
  static std::shared_ptr<const T> get(std::string_view path, const Loader<T>& load) {
    const void* kind = &kKind<T>;
    if (const std::shared_ptr<const void>* found = find(kind, path)) {
      return std::static_pointer_cast<const T>(*found);
    }
    std::shared_ptr<const T> loaded = load(std::string(path));
    put(kind, path, loaded);
    return loaded;
  }

  static void clear();
  // Assets held, failed loads included.
  static std::size_t size();

 private:
  // One address per kind of asset, told apart without run-time type information.
  template <class T>
  static inline char kKind = 0;  // not const, so no two can be merged

  static const std::shared_ptr<const void>* find(const void* kind, std::string_view path);
  static void put(const void* kind, std::string_view path, std::shared_ptr<const void> asset);
};

}  // namespace engine
