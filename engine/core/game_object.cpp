#include "engine/core/game_object.hpp"

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"

namespace engine {

static_assert(sizeof(Transform) <= 160 && alignof(Transform) <= 16,
              "GameObject::TransformSlot has too little room for a Transform");

GameObject::TransformSlot::TransformSlot(GameObject& owner) {
  new (bytes_) Transform(owner);
}

// Placement new has no automatic cleanup, so the destructor is called by hand. Since components_
// is declared after transform_, components are destroyed while the transform still exists.
GameObject::TransformSlot::~TransformSlot() {
  get().~Transform();
}

GameObject::GameObject(Scene& scene, std::string name, int instanceId)
    : scene_(scene), name_(std::move(name)), instanceId_(instanceId), transform_(*this) {}

GameObject::~GameObject() {
  life_->alive = false;
}

glm::vec3 GameObject::position() const {
  return transform().position();
}

void GameObject::setPosition(const glm::vec3& world) {
  transform().setPosition(world);
}

void GameObject::setLocalPosition(const glm::vec3& local) {
  transform().localPosition = local;
}

const GameObject* GameObject::parentObject() const {
  const Transform* parent = transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

bool GameObject::isGone(const Component& c) {
  // Lives here because the header's templates see Component only as a forward declaration.
  return c.destroyed_;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  scene_.registerComponent(c);
  if (!activeInHierarchy_) return;
  // Set before the call, so toggling the object from inside awake() does not awaken the component
  // twice.
  c.awoken_ = true;
  c.awake();
  // Tested again because awake() may have disabled or destroyed the component, or deactivated the
  // object.
  if (c.enabled_ && activeInHierarchy_ && !c.destroyed_) c.raiseEnable();
}

bool GameObject::visit(bool includeInactive,
                       const std::function<bool(const GameObject&)>& fn) const {
  // Skipping an object skips its whole subtree.
  if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return false;
  if (fn(*this)) return true;
  for (const Transform* child : transform().children()) {
    if (child->gameObject().visit(includeInactive, fn)) return true;
  }
  return false;
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshHierarchyActive();
}

void GameObject::refreshHierarchyActive() {
  const Transform* parent = transform().parent();
  bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
  bool now = activeSelf_ && parentActive && !destroyed_;
  // Turning on a child of an inactive parent changes only its own flag; it becomes active when the
  // parent does.
  if (now != activeInHierarchy_) applyActive(now);
}

void GameObject::applyActive(bool nowActive) {
  // Written before the hooks, so they see the new state. If a hook flips it back, the nested call
  // handles the components and this loop stops.
  activeInHierarchy_ = nowActive;
  // Indexed: hooks may add components to this object.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == nowActive; ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (nowActive) {
      if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
      }
      if (c.enabled_ && activeInHierarchy_) c.raiseEnable();
    } else {
      c.raiseDisable();
    }
  }
  if (!nowActive && Engine::exists()) Engine::current().scheduler().stopAllOf(*this);
  // Copied: hooks may reparent.
  std::vector<Transform*> children = transform().children();
  // Each child recomputes its own state, so one switched off by itself stays off when the parent
  // comes on.
  for (Transform* child : children) child->gameObject().refreshHierarchyActive();
}

void GameObject::setMessageHandler(const std::string& method, MessageHandler handler) {
  messageHandlers_[method] = std::move(handler);
}

void GameObject::removeMessageHandler(const std::string& method) {
  messageHandlers_.erase(method);
}

const GameObject::MessageHandler* GameObject::messageHandler(const std::string& method) const {
  auto it = messageHandlers_.find(method);
  // The pointer refers into the map and is valid until that handler is removed; adding others does
  // not move it.
  return it == messageHandlers_.end() ? nullptr : &it->second;
}

}  // namespace engine
