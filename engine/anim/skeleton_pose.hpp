#pragma once

#include <memory>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

#include "engine/anim/skeleton_data.hpp"

namespace engine {

// A bone's place relative to its parent.
struct BoneLocal {
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;  // degrees
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

// A bone's place in figure space.
struct BoneWorld {
  glm::vec2 position{0.0f};
  float rotation = 0.0f;   // degrees, of the bone's x axis
  glm::mat2 linear{1.0f};  // rotation and scale combined
};

// The posed state of one figure: local and figure-space bones, and what each slot shows
// under the current skin. Plain data and math; SkeletonFigure drives it.
class SkeletonPose {
 public:
  struct SlotState {
    const SkeletonData::Attachment* attachment = nullptr;  // none: hidden
    Color color;
  };

  explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  std::vector<BoneLocal>& locals() { return locals_; }
  const std::vector<BoneLocal>& locals() const { return locals_; }
  const std::vector<BoneWorld>& world() const { return world_; }
  const std::vector<SlotState>& slots() const { return slots_; }
  const SkeletonData::Skin* skin() const { return skin_; }

  void setBonesToSetupPose();
  // Slots back to the attachments and colours of the current skin.
  void setSlotsToSetupPose();
  void setSkin(const SkeletonData::Skin* skin);

  // The setup pose with one animation applied at `seconds` into it.
  void sample(const SkeletonData::Animation& animation, float seconds,
              std::vector<BoneLocal>& out) const;
  // Figure-space bones from the local ones.
  void updateWorld();

  // Mixes `to` into `from` by `weight` (angles along the shorter way).
  static void mix(std::vector<BoneLocal>& from, const std::vector<BoneLocal>& to, float weight);
  const std::vector<BoneLocal>& setupLocals() const { return setup_; }

 private:
  std::shared_ptr<const SkeletonData> data_;
  const SkeletonData::Skin* skin_ = nullptr;
  std::vector<BoneLocal> setup_;
  std::vector<BoneLocal> locals_;
  std::vector<BoneWorld> world_;
  std::vector<SlotState> slots_;
};

}  // namespace engine
