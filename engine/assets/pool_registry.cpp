/*
 * Maps names to pools and routes an object back to whichever pool has it out. Callers reach it
 * through current(), which needs a running engine with this service, and each tweens() call hands
 * the current scaled time to every pool.
 */
#include "engine/assets/pool_registry.hpp"

#include <cassert>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

PoolRegistry::PoolRegistry() = default;

PoolRegistry::~PoolRegistry() = default;

PoolRegistry& PoolRegistry::current() {
  auto* pools = Engine::current().service<PoolRegistry>();
  assert(pools && "the engine has no object pools");
  return *pools;
}

ObjectPool& PoolRegistry::pool(std::string_view name) {
  if (auto it = pools_.find(name); it != pools_.end()) return *it->second;
  auto made = std::make_unique<ObjectPool>(std::string(name));
  // The pool lives behind a unique_ptr, so this reference stays valid as more pools are added.
  ObjectPool& ref = *made;
  pools_.emplace(std::string(name), std::move(made));
  return ref;
}

ObjectPool* PoolRegistry::find(std::string_view name) const {
  auto it = pools_.find(name);
  return it == pools_.end() ? nullptr : it->second.get();
}

// An idle object gives null, even though a pool owns it.
ObjectPool* PoolRegistry::poolOf(const GameObject& object) const {
  for (const auto& [name, p] : pools_) {
    if (p->isSpawned(object)) return p.get();
  }
  return nullptr;
}

void PoolRegistry::despawn(GameObject& object, float seconds) {
  if (ObjectPool* p = poolOf(object)) {
    p->despawn(object, seconds);
    return;
  }
  logWarning("pools: '" + object.name() + "' is not out from any pool, left as it is");
}

void PoolRegistry::tweens(double /*delta*/, double /*unscaledDelta*/) {
  const double now = Time::time();
  // A despawn callback may create a pool here: inserting into a std::map leaves the iteration
  // valid.
  for (auto& [name, p] : pools_) p->runDue(now);
}

}  // namespace engine
