#pragma once

namespace engine {

// Implemented by components of pooled objects, which are used again and again: the pool calls
// these instead of creating and destroying, so a pooled object must put itself back in shape
// here rather than in awake or onDestroy.
class Poolable {
 public:
  virtual ~Poolable() = default;
  // Each does nothing here: a pooled component overrides the moments it takes.
  // After the pool placed the object and activated it (its onEnable has run).
  virtual void onSpawned() {}
  // Before the pool deactivates it and takes it back; it is still active here.
  virtual void onDespawned() {}
};

}  // namespace engine
