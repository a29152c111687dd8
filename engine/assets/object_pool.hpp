#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/resources.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Makes one new object of a template under `parent` and returns it (null when it cannot).
using ObjectBuilder = Resources::Builder;

// A named pool of reusable objects ("Character", "Item", "Projectile", "FX"). Spawning hands
// out an idle object of the asked template (making one when none is idle); despawning takes it
// back, inactive, under the pool's own object until it is spawned again. An object is never
// handed out twice at once. Objects that are destroyed while out (with their level, say) are
// simply forgotten. Main thread.
class ObjectPool {
 public:
  explicit ObjectPool(std::string name);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool();

  const std::string& name() const { return name_; }

  // What spawn(templateName) makes. A second template of the same name replaces the first for
  // objects made from then on.
  void addTemplate(std::string templateName, ObjectBuilder build);
  // The same with the template registered in Resources under `resourcePath`.
  void addTemplatePath(std::string templateName, std::string resourcePath);
  bool hasTemplate(std::string_view templateName) const;

  // An object of the template, moved under `parent` (the pool's own object when null) to the
  // given world position and rotation, activated, then told through its Poolable components.
  // A name the pool has no template for is taken as a resource path (a template registered in
  // Resources). Null, with a warning, when neither makes anything.
  GameObject* spawn(std::string_view templateName, const glm::vec3& position = glm::vec3(0.0f),
                    const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                    Transform* parent = nullptr);

  // Takes the object back: its Poolable components are told, then it is deactivated and put
  // under the pool's own object. An object that is not out from this pool is left as it is,
  // with a warning.
  void despawn(GameObject& object);
  // The same after `seconds` of scaled time (at once when 0 or less). Only the current
  // spawn is affected: when the object came back and went out again meanwhile, the late
  // despawn does nothing.
  void despawn(GameObject& object, float seconds);

  // Out from this pool right now.
  bool isSpawned(const GameObject& object) const;
  // One of this pool's objects, out or idle.
  bool owns(const GameObject& object) const;
  int spawnedCount() const;
  int idleCount() const;

  // The pool's own object, made when first needed: parent of the idle objects (each inactive)
  // and of the objects spawned without a parent.
  Transform& root();

  // Carries out the delayed despawns that are due at this scaled time (PoolRegistry calls it
  // once a frame).
  void runDue(double scaledTime);

 private:
  struct Instance {
    Handle<GameObject> object;
    const GameObject* identity = nullptr;
    std::string templateName;
    bool spawned = false;
    bool returning = false;        // being despawned: not to be handed out from its callbacks
    std::uint64_t generation = 0;  // counts the spawns of this object
  };
  struct Pending {
    Handle<GameObject> object;
    std::uint64_t generation = 0;
    double due = 0.0;
  };

  void forgetDestroyed();
  Transform& workshop();
  Instance* find(const GameObject& object);
  const Instance* find(const GameObject& object) const;
  GameObject* takeIdle(std::string_view templateName);
  GameObject* make(std::string_view templateName);

  std::string name_;
  std::unordered_map<std::string, ObjectBuilder> templates_;
  std::vector<Instance> instances_;
  std::vector<Pending> pending_;
  Handle<GameObject> root_;
  // An inactive child of the root where new objects are built, so that their awake waits
  // until they are placed.
  Handle<GameObject> workshop_;
};

}  // namespace engine
