#include "engine/core/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace engine {
namespace {

// Most objects are not rotated; turning a point by no rotation gives the point back, so that
// work is skipped (a drawn frame maps thousands of points through every parent).
bool unrotated(const glm::quat& q) {
  // The comparison is exact, so a nearly unrotated quaternion still takes the full rotation path.
  return q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f;
}

// The open FrozenPlacements' number; 0 while none is open. Main thread.
std::uint64_t g_frozenPass = 0;
std::uint64_t g_lastFrozenPass = 0;

}  // namespace

Transform::FrozenPlacements::FrozenPlacements() {
  g_frozenPass = ++g_lastFrozenPass;
}

Transform::FrozenPlacements::~FrozenPlacements() {
  g_frozenPass = 0;
}

const glm::mat4& Transform::frozenPlacement() const {
  if (frozenPass_ == g_frozenPass) return frozen_;
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition);
  if (!unrotated(localRotation)) local *= glm::mat4_cast(localRotation);
  local = glm::scale(local, localScale);
  frozen_ = parent_ ? parent_->frozenPlacement() * local : local;
  frozenPass_ = g_frozenPass;
  return frozen_;
}

glm::vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(const glm::vec3& world) {
  localPosition = parent_ ? parent_->inverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const glm::quat& world) {
  // The world rotation is parent times local, so the parent's inverse is applied on the left to
  // solve for local.
  localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
  // Multiplies the scales axis by axis and ignores the rotations in between, so it is approximate
  // when a rotated child sits under an unevenly scaled parent.
  return parent_ ? parent_->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::eulerAngles() const {
  return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
  setRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  if (g_frozenPass != 0) return glm::vec3(frozenPlacement() * glm::vec4(local, 1.0f));
  glm::vec3 p = localScale * local;
  if (!unrotated(localRotation)) p = localRotation * p;
  p += localPosition;
  return parent_ ? parent_->transformPoint(p) : p;
}

// Undoes transformPoint() in the reverse order, outermost parent first: x = 16 in the example
// there gives (16 - 10) / 2 = 3.
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  glm::vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  p -= localPosition;
  if (!unrotated(localRotation)) p = glm::inverse(localRotation) * p;
  // An axis scaled to 0 has no inverse; it yields 0 instead of infinity or NaN.
  auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

void Transform::detachFromParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  owner_.scene().noteStructureChange();
}

void Transform::setParent(Transform* parent, bool keepWorldPosition) {
  // Refusing itself and its own descendants as parent keeps the hierarchy free of cycles.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // The world values have to be read while the old parent is still linked.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_.scene().noteStructureChange();
  if (keepWorldPosition) {
    setPosition(worldPos);
    setRotation(worldRot);
    // Dividing by the new parent's scale keeps the world scale: 6 under a parent of scale 2
    // becomes local 3.
    glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                  safeDiv(worldScale.z, ps.z)};
  }
  owner_.refreshHierarchyActive();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Takes the first child with a matching name at each level and does not go back to try a later
// sibling of the same name. An empty path gives null.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->gameObject().name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // This node is taken out first, so the index counts among the remaining siblings. In A, B, C,
  // moving A to 2 gives B, C, A, and a larger index is clamped to the same place.
  std::erase(siblings, this);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// The walk starts at this node, so a transform counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

}  // namespace engine
