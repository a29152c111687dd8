#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/pose_sink.hpp"
#include "engine/anim/skeleton_data.hpp"
#include "engine/anim/skeleton_pose.hpp"
#include "engine/core/color.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"

namespace engine {

// One flat shape of a posed figure in world space, ready to draw.
struct FigureShape {
  enum class Kind { Capsule, Circle, Quad };
  Kind kind = Kind::Circle;
  // Capsule: the two ends; circle: the centre; quad: the corners in order around it.
  std::array<glm::vec2, 4> points{};
  float radius = 0.0f;  // capsule and circle
  Color color;
  int order = 0;  // back to front within the figure
};

// A jointed figure drawn from bones and slot shapes: the fighters' and previews' model. It
// takes its pose from an Animator on its object or a parent when one drives it, and otherwise
// from the animation it was told to play. Poses are taken in the animation update (after the
// tweens, before lateUpdate); skin and setup-pose changes show at once. Figure space is the
// object's local space, so mirroring the object (scale x -1) mirrors the figure. It draws
// itself (its ghost trail first) in `space` at `layer` and `sortingOrder`. Main thread only.
class SkeletonFigure : public Drawable, public PoseSink {
 public:
  SkeletonFigure();
  ~SkeletonFigure() override;

  // A skeleton from a content file under assets/; false (logged) when it cannot be read.
  bool loadSkeleton(const std::string& assetPath);
  void setSkeleton(std::shared_ptr<const SkeletonData> data);
  bool hasSkeleton() const { return pose_ != nullptr; }
  const SkeletonData* skeleton() const;

  // Starts over from the skeleton: its default skin, the setup pose, no animation of its own.
  void reinitialize();

  // Puts on a skin by name; an unknown name logs a warning, keeps the current skin and
  // returns false. Slots change at once; bones do not move.
  bool setSkin(std::string_view name);
  // The name of the skin worn; empty when none.
  std::string_view skinName() const;
  // Bones and slots back to the setup pose (slots as the skin has them).
  void setToSetupPose();

  // Plays a named animation by itself (used where no animator drives the figure); an unknown
  // name logs a warning and returns false.
  bool playAnimation(std::string_view name, bool loop);
  void stopAnimation();
  std::string_view animationName() const;
  // Seconds into the animation played by itself.
  float animationTime() const { return ownTime_; }
  // Multiplies the speed of the animation played by itself.
  float timeScale = 1.0f;
  // Multiplies every part's alpha (a dissolving figure).
  float opacity = 1.0f;
  // Where the whole figure is drawn among the other drawings (see Paint).
  DrawSpace space = DrawSpace::World;
  // False: the figure still poses every frame but leaves its drawing to another painter (a
  // preview inside a UI rectangle takes its shapes through appendWorldShapes).
  bool drawsItself = true;
  int layer = 0;
  int sortingOrder = 0;
  // Multiplies every slot's colour, channel by channel (white leaves the figure as drawn).
  Color tint;

  // A bone's pose in figure space; null for an unknown bone or without a skeleton.
  const BoneWorld* bone(std::string_view name) const;
  // A child object of the figure that follows a bone (weapons are held by one); made on the
  // first call. Null for an unknown bone.
  Transform* boneAnchor(const std::string& boneName);

  // The figure's shapes in world space, back to front, appended to `out`.
  void appendWorldShapes(std::vector<FigureShape>& out) const;

  // A fading trail of earlier poses behind the figure (a dash); off clears it.
  void setGhostTrail(bool on);
  bool ghostTrail() const { return ghostTrail_; }
  struct GhostCopy {
    std::vector<FigureShape> shapes;  // world space, colours already faded
  };
  // Oldest first.
  const std::vector<GhostCopy>& ghostCopies() const { return ghosts_; }

  // PoseSink: the layers of the driving animator for this frame.
  void applyAnimatorPose(std::span<const LayerPose> layers) override;
  // One animation update; called by the AnimationService after the animators.
  void advance(float dt);
  // Drawable: the ghost copies, then the figure, each back to front.
  void draw(DrawList& list) override;

 private:
  struct DrivenLayer {
    float weight = 1.0f;
    const SkeletonData::Animation* current = nullptr;
    float currentTime = 0.0f;
    bool currentLoop = false;
    const SkeletonData::Animation* next = nullptr;
    float nextTime = 0.0f;
    bool nextLoop = false;
    bool fading = false;
    float blend = 0.0f;
  };
  struct Anchor {
    std::string boneName;
    int bone = -1;
    Handle<GameObject> object;
  };

  const SkeletonData::Animation* findAnimation(std::string_view name);
  void sampleNormalized(const SkeletonData::Animation& a, float normalizedTime, bool loop,
                        std::vector<BoneLocal>& out) const;
  void poseFromAnimator();
  void refresh();
  void updateAnchors();
  void recordGhost(float dt);
  void warnOnce(const std::string& what);

  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<SkeletonPose> pose_;
  const SkeletonData::Animation* ownAnimation_ = nullptr;
  bool ownLoop_ = false;
  float ownTime_ = 0.0f;

  std::vector<DrivenLayer> driven_;
  bool drivenThisFrame_ = false;
  std::vector<BoneLocal> scratchA_;
  std::vector<BoneLocal> scratchB_;
  std::vector<BoneLocal> layerPose_;

  std::vector<Anchor> anchors_;

  bool ghostTrail_ = false;
  float ghostClock_ = 0.0f;
  std::vector<GhostCopy> ghosts_;

  std::vector<FigureShape> drawShapes_;  // reused by draw
  std::vector<glm::vec2> drawPoints_;

  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
