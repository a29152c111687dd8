/*
 * Turns skeleton data into posed bones and visible slots. A pose goes through three stages: setup
 * values are copied, timelines are added or poses mixed in parent-relative BoneLocal values, and
 * updateWorld then chains them into figure space. Changing the locals leaves the world bones stale
 * until updateWorld runs. Slots are separate: they depend on the skeleton and the current skin,
 * and they point into data_, which the pose keeps alive.
 */
#include "engine/anim/skeleton_pose.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Interpolates linearly between the keys around `time` and holds the end values outside them. Keys
// must be non-empty and sorted by time. Angles are not wrapped, so keys of 0 and 720 degrees make
// two full turns.
template <class Key, class Read>
auto keyValue(const std::vector<Key>& keys, float time, Read read) {
  if (time <= keys.front().time) return read(keys.front());
  if (time >= keys.back().time) return read(keys.back());
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  const float k = span > 0.0f ? (time - prev->time) / span : 1.0f;
  return read(*prev) + (read(*next) - read(*prev)) * k;
}

// Signed turn in degrees, within -180 to 180. From 350 to 10, fmod gives -340 and the correction
// makes it 20.
float shortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

}  // namespace

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  world_.resize(data_->bones().size());
  setup_.reserve(data_->bones().size());
  for (const auto& b : data_->bones()) setup_.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY});
  // The skin must be chosen before the slots are filled, and world_ sized before updateWorld
  // writes to it by index.
  skin_ = data_->skin(data_->defaultSkin());
  setBonesToSetupPose();
  setSlotsToSetupPose();
  updateWorld();
}

void SkeletonPose::setBonesToSetupPose() {
  locals_ = setup_;
}

void SkeletonPose::setSlotsToSetupPose() {
  const auto& slots = data_->slots();
  slots_.assign(slots.size(), SlotState{});
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SlotState& s = slots_[i];
    s.attachment = slots[i].attachment ? &*slots[i].attachment : nullptr;
    if (skin_) {
      if (auto it = skin_->slots.find(static_cast<int>(i)); it != skin_->slots.end()) {
        // A replacement without an attachment hides the slot; an entry that replaces nothing keeps
        // the skeleton's own attachment and may still recolour it.
        if (it->second.replacesAttachment) {
          s.attachment = it->second.attachment ? &*it->second.attachment : nullptr;
        }
        s.color = s.attachment ? s.attachment->color : Color{};
        if (it->second.color) s.color = *it->second.color;
        continue;
      }
    }
    s.color = s.attachment ? s.attachment->color : Color{};
  }
}

// Null is allowed and leaves the slots as the skeleton defines them.
void SkeletonPose::setSkin(const SkeletonData::Skin* skin) {
  skin_ = skin;
  setSlotsToSetupPose();
}

void SkeletonPose::sample(const SkeletonData::Animation& animation, float seconds,
                          std::vector<BoneLocal>& out) const {
  // Starting from the setup pose keeps earlier frames out of the result. Keys are offsets: a setup
  // rotation of 30 with a key of 15 gives 45.
  out = setup_;  // reuses out's storage once it has the size
  for (const auto& tl : animation.timelines) {
    BoneLocal& b = out[static_cast<std::size_t>(tl.bone)];
    if (!tl.rotate.empty()) {
      b.rotation += keyValue(tl.rotate, seconds, [](const auto& k) { return k.angle; });
    }
    if (!tl.translate.empty()) {
      const glm::vec2 d =
          keyValue(tl.translate, seconds, [](const auto& k) { return glm::vec2(k.x, k.y); });
      b.x += d.x;
      b.y += d.y;
    }
  }
}

void SkeletonPose::mix(std::vector<BoneLocal>& from, const std::vector<BoneLocal>& to,
                       float weight) {
  if (weight <= 0.0f) return;
  const float w = std::min(weight, 1.0f);
  for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
    BoneLocal& a = from[i];
    const BoneLocal& b = to[i];
    a.x += (b.x - a.x) * w;
    a.y += (b.y - a.y) * w;
    // Halfway from 350 to 10 gives 360, not 180; the sum is not wrapped back.
    a.rotation += shortestDelta(a.rotation, b.rotation) * w;
    a.scaleX += (b.scaleX - a.scaleX) * w;
    a.scaleY += (b.scaleY - a.scaleY) * w;
  }
}

// One forward pass is enough only because a parent must come before its children in the bone list;
// otherwise a child would use its parent's previous pose.
void SkeletonPose::updateWorld() {
  const auto& bones = data_->bones();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BoneLocal& l = locals_[i];
    const float r = glm::radians(l.rotation);
    const float c = std::cos(r);
    const float s = std::sin(r);
    // Columns: the bone's scaled x and y axes in its parent's frame.
    const glm::mat2 local(c * l.scaleX, s * l.scaleX, -s * l.scaleY, c * l.scaleY);
    BoneWorld& w = world_[i];
    if (bones[i].parent < 0) {
      w.position = {l.x, l.y};
      w.linear = local;
    } else {
      const BoneWorld& p = world_[static_cast<std::size_t>(bones[i].parent)];
      // The parent's scale also stretches the offset to the child, not just the child's axes.
      w.position = p.position + p.linear * glm::vec2(l.x, l.y);
      w.linear = p.linear * local;
    }
    w.rotation = glm::degrees(std::atan2(w.linear[0][1], w.linear[0][0]));
  }
}

}  // namespace engine
