#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/object_pool.hpp"
#include "engine/core/engine_service.hpp"

namespace engine {

class GameObject;

// The engine's named object pools, made on first use, and the clock of their delayed
// despawns (scaled time, checked once a frame after the deferred steps). Main thread.
class PoolRegistry final : public EngineService {
 public:
  PoolRegistry();
  ~PoolRegistry() override;

  // The pools of the running engine; asserts that it has them.
  static PoolRegistry& current();

  // The pool of that name, made empty when it does not exist yet.
  ObjectPool& pool(std::string_view name);
  // The pool of that name, or null.
  ObjectPool* find(std::string_view name) const;

  // The pool the object is out from, or null.
  ObjectPool* poolOf(const GameObject& object) const;
  bool isSpawned(const GameObject& object) const { return poolOf(object) != nullptr; }
  // Gives the object back to the pool it is out from; a warning and nothing else when it is
  // out from none.
  void despawn(GameObject& object, float seconds = 0.0f);

  void tweens(double delta, double unscaledDelta) override;

 private:
  std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> pools_;
};

}  // namespace engine
