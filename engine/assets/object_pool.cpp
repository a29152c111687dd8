/*
 * Reuses game objects by keeping one record per object it made, with its template name, whether it
 * is out and how often it has been spawned. A spawn takes the first idle match or builds a new
 * object, then places, activates and notifies it; a despawn notifies, deactivates and moves it
 * back under the root. Delayed despawns wait in a second list until runDue() is given a late
 * enough time. Poolable callbacks can call back into the pool, so the flags are set before they
 * run.
 */
#include "engine/assets/object_pool.hpp"

#include <algorithm>

#include "engine/assets/poolable.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace engine {
namespace {

bool gone(const Handle<GameObject>& h) {
  const GameObject* o = h.get();
  return !o || o->isDestroyed();
}

// The callbacks are gathered first: a callback may spawn or despawn other objects.
template <class Fn>
void tellPoolables(GameObject& object, Fn&& fn) {
  for (Poolable* p : object.getAllInChildren<Poolable>(true)) fn(*p);
}

}  // namespace

ObjectPool::ObjectPool(std::string name) : name_(std::move(name)) {}

ObjectPool::~ObjectPool() = default;

void ObjectPool::addTemplate(std::string templateName, ObjectBuilder build) {
  templates_[std::move(templateName)] = std::move(build);
}

// The path is looked up at each build, not here, so a builder registered or replaced in Resources
// later is the one used.
void ObjectPool::addTemplatePath(std::string templateName, std::string resourcePath) {
  addTemplate(std::move(templateName), [path = std::move(resourcePath)](Scene&, Transform* parent) {
    return Resources::instantiate(path, parent);
  });
}

// A name that spawn() would accept as a resource path counts only once make() has added it.
bool ObjectPool::hasTemplate(std::string_view templateName) const {
  return templates_.contains(std::string(templateName));
}

// Made again when the previous one was destroyed, so callers should ask each time and not keep the
// reference.
Transform& ObjectPool::root() {
  if (GameObject* r = root_.get(); r && !r->isDestroyed()) return r->transform();
  GameObject& made = Engine::current().scene().create(name_ + "Pool");
  root_ = made.handle();
  return made.transform();
}

Transform& ObjectPool::workshop() {
  if (GameObject* w = workshop_.get(); w && !w->isDestroyed()) return w->transform();
  GameObject& made = Engine::current().scene().create("Workshop", &root(), false);
  workshop_ = made.handle();
  return made.transform();
}

void ObjectPool::forgetDestroyed() {
  std::erase_if(instances_, [](const Instance& i) { return gone(i.object); });
  std::erase_if(pending_, [](const Pending& p) { return gone(p.object); });
}

ObjectPool::Instance* ObjectPool::find(const GameObject& object) {
  for (Instance& i : instances_) {
    // The address alone is not enough: a new object can sit where a destroyed one was, so a record
    // whose handle is gone never matches.
    if (i.identity == &object && !gone(i.object)) return &i;
  }
  return nullptr;
}

const ObjectPool::Instance* ObjectPool::find(const GameObject& object) const {
  for (const Instance& i : instances_) {
    if (i.identity == &object && !gone(i.object)) return &i;
  }
  return nullptr;
}

// Does not check for destroyed objects itself; spawn() calls forgetDestroyed() just before.
GameObject* ObjectPool::takeIdle(std::string_view templateName) {
  for (Instance& i : instances_) {
    if (!i.spawned && !i.returning && i.templateName == templateName) return i.object.get();
  }
  return nullptr;
}

GameObject* ObjectPool::make(std::string_view templateName) {
  auto it = templates_.find(std::string(templateName));
  if (it == templates_.end()) {
    // Checked before adding, so an unknown name leaves no template behind. A known path is stored
    // under its own name and found directly next time.
    if (!Resources::exists(templateName)) return nullptr;
    addTemplatePath(std::string(templateName), std::string(templateName));
    it = templates_.find(std::string(templateName));
  }
  // A copy: the builder may add templates to this pool while it runs.
  const ObjectBuilder build = it->second;
  GameObject* made = build(Engine::current().scene(), &workshop());
  if (!made) return nullptr;
  // Deactivated while still under the inactive workshop; moved to the root first, it could become
  // active before spawn() has placed it.
  made->setActive(false);
  made->transform().setParent(&root(), false);
  instances_.push_back(Instance{made->handle(), made, std::string(templateName), false, false, 0});
  return made;
}

GameObject* ObjectPool::spawn(std::string_view templateName, const glm::vec3& position,
                              const glm::quat& rotation, Transform* parent) {
  forgetDestroyed();
  GameObject* object = takeIdle(templateName);
  if (!object) object = make(templateName);
  if (!object) {
    logWarning("pool '" + name_ + "': nothing made for '" + std::string(templateName) + "'");
    return nullptr;
  }
  Instance* instance = find(*object);
  // Set before activation and callbacks, so a nested spawn cannot hand out this object. The new
  // generation makes delayed despawns from earlier spawns stale.
  instance->spawned = true;
  instance->generation += 1;

  Transform& t = object->transform();
  // Parent first, since the position and rotation that follow are world values and must hold under
  // the new parent.
  t.setParent(parent ? parent : &root(), false);
  t.setPosition(position);
  t.setRotation(rotation);
  object->setActive(true);
  tellPoolables(*object, [](Poolable& p) { p.onSpawned(); });
  return object;
}

void ObjectPool::despawn(GameObject& object) {
  forgetDestroyed();
  Instance* instance = find(object);
  if (!instance || !instance->spawned) {
    logWarning("pool '" + name_ + "': '" + object.name() +
               (instance ? "' is already back in the pool" : "' did not come from this pool") +
               ", left as it is");
    return;
  }
  // Marked first, so a despawn asked for again from a callback below is refused, and a spawn
  // from one does not hand out this object before it is put away.
  instance->spawned = false;
  instance->returning = true;
  tellPoolables(object, [](Poolable& p) { p.onDespawned(); });
  // Looked up again because a callback may have spawned a new object, and growing instances_ would
  // leave the earlier pointer dangling.
  if (Instance* still = find(object)) still->returning = false;
  if (object.isDestroyed()) return;
  object.setActive(false);
  object.transform().setParent(&root(), false);
}

void ObjectPool::despawn(GameObject& object, float seconds) {
  if (seconds <= 0.0f) {
    despawn(object);
    return;
  }
  forgetDestroyed();
  const Instance* instance = find(object);
  if (!instance || !instance->spawned) {
    logWarning("pool '" + name_ + "': '" + object.name() +
               (instance ? "' is already back in the pool" : "' did not come from this pool") +
               ", left as it is");
    return;
  }
  // Several requests for one spawn may be queued; the earliest takes effect and runDue() skips the
  // rest.
  pending_.push_back(Pending{object.handle(), instance->generation, Time::time() + seconds});
}

void ObjectPool::runDue(double scaledTime) {
  if (pending_.empty()) return;
  forgetDestroyed();
  // Due entries are moved out before any is carried out, since a callback may add to pending_.
  // Anything added meanwhile waits for the next call.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.due > scaledTime + 1e-9) return false;
    due.push_back(p);
    return true;
  });
  // Earliest first; equal times keep the order in which they were queued.
  std::stable_sort(due.begin(), due.end(),
                   [](const Pending& a, const Pending& b) { return a.due < b.due; });
  for (const Pending& p : due) {
    GameObject* object = p.object.get();
    if (!object || object->isDestroyed()) continue;
    const Instance* instance = find(*object);
    // A late despawn that belongs to an earlier spawn of the object, or one already carried out.
    if (!instance || !instance->spawned || instance->generation != p.generation) continue;
    despawn(*object);
  }
}

bool ObjectPool::isSpawned(const GameObject& object) const {
  const Instance* instance = find(object);
  return instance && instance->spawned;
}

bool ObjectPool::owns(const GameObject& object) const {
  return find(object) != nullptr;
}

int ObjectPool::spawnedCount() const {
  return static_cast<int>(
      std::count_if(instances_.begin(), instances_.end(),
                    [](const Instance& i) { return i.spawned && !gone(i.object); }));
}

// An object whose onDespawned callbacks are running already counts here, though takeIdle() still
// passes over it.
int ObjectPool::idleCount() const {
  return static_cast<int>(
      std::count_if(instances_.begin(), instances_.end(),
                    [](const Instance& i) { return !i.spawned && !gone(i.object); }));
}

}  // namespace engine
