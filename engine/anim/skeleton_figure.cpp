#include "engine/anim/skeleton_figure.hpp"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/animation_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"

namespace engine {
namespace {
// The dash trail: a copy of the pose every interval, each older copy fainter.
constexpr float kGhostInterval = 0.05f;
constexpr std::size_t kGhostCopies = 4;
// With the fade below, the copies from newest to oldest have 0.5, 0.3, 0.18 and 0.108 of the
// figure's alpha.
constexpr float kGhostFirstAlpha = 0.5f;
constexpr float kGhostFadePerCopy = 0.6f;
}  // namespace

// Joins the animation update for its whole life rather than on enable, so a subclass that
// overrides onEnable cannot drop out of it.
SkeletonFigure::SkeletonFigure() {
  if (AnimationService* service = AnimationService::current()) service->add(*this);
}
SkeletonFigure::~SkeletonFigure() = default;

bool SkeletonFigure::loadSkeleton(const std::string& assetPath) {
  auto data = SkeletonData::load(assetPath);
  // Runs for a failed load too, so the figure then drops its old skeleton and shows nothing.
  setSkeleton(data);
  return data != nullptr;
}

// The own animation and the driven layers point into the old skeleton's data, so they are cleared
// along with it. Ghosts go too, as they show the old figure.
void SkeletonFigure::setSkeleton(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  pose_ = data_ ? std::make_unique<SkeletonPose>(data_) : nullptr;
  ownAnimation_ = nullptr;
  ownTime_ = 0.0f;
  driven_.clear();
  drivenThisFrame_ = false;
  ghosts_.clear();
  // Anchors outlive the skeleton and are matched again by name. One whose bone is absent gets -1
  // and stays where it is until a later skeleton has that bone.
  for (Anchor& a : anchors_) a.bone = pose_ ? pose_->data().boneIndex(a.boneName) : -1;
  refresh();
}

const SkeletonData* SkeletonFigure::skeleton() const {
  return pose_ ? &pose_->data() : nullptr;
}

void SkeletonFigure::reinitialize() {
  if (data_) setSkeleton(data_);
}

void SkeletonFigure::warnOnce(const std::string& what) {
  // insert() reports true just the first time a text is added, so a missing clip asked for on
  // every update logs once per figure.
  if (warned_.insert(what).second) {
    logWarning("skeleton figure on '" + gameObject().name() + "': " + what);
  }
}

bool SkeletonFigure::setSkin(std::string_view name) {
  if (!pose_) return false;
  const SkeletonData::Skin* skin = pose_->data().skin(name);
  if (!skin) {
    warnOnce("no skin '" + std::string(name) + "'");
    return false;
  }
  pose_->setSkin(skin);
  refresh();
  return true;
}

std::string_view SkeletonFigure::skinName() const {
  return pose_ && pose_->skin() ? std::string_view(pose_->skin()->name) : std::string_view{};
}

// An own animation keeps running, so the next advance samples it over the setup pose; call
// stopAnimation first to hold the pose.
void SkeletonFigure::setToSetupPose() {
  if (!pose_) return;
  pose_->setBonesToSetupPose();
  pose_->setSlotsToSetupPose();
  refresh();
}

const SkeletonData::Animation* SkeletonFigure::findAnimation(std::string_view name) {
  // An empty name is a legitimate "shows nothing" from an animator layer, so it gives null without
  // a warning.
  if (name.empty() || !pose_) return nullptr;
  const SkeletonData::Animation* a = pose_->data().animation(name);
  if (!a) warnOnce("no animation '" + std::string(name) + "'");
  return a;
}

bool SkeletonFigure::playAnimation(std::string_view name, bool loop) {
  const SkeletonData::Animation* a = findAnimation(name);
  if (!a) return false;
  ownAnimation_ = a;
  ownLoop_ = loop;
  ownTime_ = 0.0f;
  // Samples the first frame at once, so the figure does not show its old pose until the next
  // advance. Playing the same name again restarts it.
  pose_->sample(*a, 0.0f, pose_->locals());
  refresh();
  return true;
}

void SkeletonFigure::stopAnimation() {
  // The bones keep their last sampled pose.
  ownAnimation_ = nullptr;
}

std::string_view SkeletonFigure::animationName() const {
  return ownAnimation_ ? std::string_view(ownAnimation_->name) : std::string_view{};
}

// The pointer goes into the current pose's world bones; do not keep it across setSkeleton, which
// replaces the pose.
const BoneWorld* SkeletonFigure::bone(std::string_view name) const {
  if (!pose_) return nullptr;
  const int i = pose_->data().boneIndex(name);
  return i < 0 ? nullptr : &pose_->world()[static_cast<std::size_t>(i)];
}

// Gives one object per bone name, creating it on first use. A living anchor is returned even if
// the present skeleton lacks its bone; a destroyed one falls through and is made anew.
Transform* SkeletonFigure::boneAnchor(const std::string& boneName) {
  for (Anchor& a : anchors_) {
    if (a.boneName == boneName) {
      if (GameObject* o = a.object.get()) return &o->transform();
    }
  }
  if (!pose_ || pose_->data().boneIndex(boneName) < 0) {
    warnOnce("no bone '" + boneName + "' to anchor to");
    return nullptr;
  }
  std::erase_if(anchors_, [&](const Anchor& a) { return a.boneName == boneName; });
  GameObject& o = gameObject().scene().create(boneName, &transform());
  anchors_.push_back(Anchor{boneName, pose_->data().boneIndex(boneName), o.handle()});
  // Places the new object on its bone right away, so the caller does not see it at the figure's
  // origin.
  updateAnchors();
  return &o.transform();
}

// Looks up clips and stores times without touching the bones; the next advance does the posing. If
// called twice before that, the later layers win.
void SkeletonFigure::applyAnimatorPose(std::span<const LayerPose> layers) {
  driven_.resize(layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const LayerPose& l = layers[i];
    DrivenLayer& d = driven_[i];
    d.weight = l.weight;
    d.current = findAnimation(l.current.clip);
    d.currentTime = l.current.normalizedTime;
    d.currentLoop = l.current.loop;
    d.fading = l.fading;
    // The next clip is looked up only during a fade, so a leftover name cannot cause a warning.
    d.next = l.fading ? findAnimation(l.next.clip) : nullptr;
    d.nextTime = l.next.normalizedTime;
    d.nextLoop = l.next.loop;
    d.blend = l.blend;
  }
  drivenThisFrame_ = true;
}

void SkeletonFigure::sampleNormalized(const SkeletonData::Animation& a, float normalizedTime,
                                      bool loop, std::vector<BoneLocal>& out) const {
  // Looping keeps the fraction: 2.25 becomes 0.25, which is 0.2 s into a clip of 0.8 s. Without
  // looping, 2.25 holds the last frame. floor() also wraps negative times forwards, -0.25 to 0.75.
  float k =
      loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
  pose_->sample(a, k * a.duration, out);
}

void SkeletonFigure::poseFromAnimator() {
  std::vector<BoneLocal>& base = pose_->locals();
  // Starts from the setup pose each time, so the mixing below does not build on the previous
  // frame's result.
  base = pose_->setupLocals();
  for (const DrivenLayer& l : driven_) {
    const SkeletonData::Animation* a = l.current;
    const SkeletonData::Animation* b = l.fading ? l.next : nullptr;
    if (!a && !b) continue;
    float shown = 1.0f;
    // With two clips the fade is resolved first and the result is laid over the lower layers at
    // full layer weight. If one side is empty, the other fades against the lower layers: with
    // blend 0.25 and weight 0.5, an outgoing clip counts 0.5 * 0.75 = 0.375.
    if (a && b) {
      sampleNormalized(*a, l.currentTime, l.currentLoop, layerPose_);
      sampleNormalized(*b, l.nextTime, l.nextLoop, scratchB_);
      SkeletonPose::mix(layerPose_, scratchB_, l.blend);
    } else if (a) {
      sampleNormalized(*a, l.currentTime, l.currentLoop, layerPose_);
      shown = l.fading ? 1.0f - l.blend : 1.0f;
    } else {
      sampleNormalized(*b, l.nextTime, l.nextLoop, layerPose_);
      shown = l.blend;
    }
    SkeletonPose::mix(base, layerPose_, l.weight * shown);
  }
}

void SkeletonFigure::advance(float dt) {
  if (!pose_) return;
  if (drivenThisFrame_) {
    // The flag lasts for one advance, so the animator must hand over its layers again before the
    // next one. Otherwise the own animation takes over, or the pose holds if there is none.
    drivenThisFrame_ = false;
    poseFromAnimator();
  } else if (ownAnimation_) {
    ownTime_ += dt * timeScale;
    const float d = ownAnimation_->duration;
    if (ownLoop_) {
      ownTime_ = std::fmod(ownTime_, d);
      // fmod keeps the sign, which matters when timeScale is negative: with a duration of 1, a
      // time of -0.2 becomes 0.8.
      if (ownTime_ < 0.0f) ownTime_ += d;
    } else {
      ownTime_ = std::clamp(ownTime_, 0.0f, d);
    }
    pose_->sample(*ownAnimation_, ownTime_, pose_->locals());
  }
  // Runs even when nothing was sampled, because anchors moved to another parent must still follow
  // the figure's own transform.
  refresh();
  if (ghostTrail_) recordGhost(dt);
}

void SkeletonFigure::refresh() {
  if (!pose_) return;
  pose_->updateWorld();
  updateAnchors();
}

void SkeletonFigure::updateAnchors() {
  if (!pose_) return;
  // Dead anchors must go first, since the loop below uses get() without a null check.
  std::erase_if(anchors_, [](const Anchor& a) { return !a.object.alive(); });
  for (const Anchor& a : anchors_) {
    if (a.bone < 0) continue;
    const BoneWorld& w = pose_->world()[static_cast<std::size_t>(a.bone)];
    Transform& t = a.object.get()->transform();
    const glm::vec3 local(w.position, 0.0f);
    const glm::quat turn = glm::angleAxis(glm::radians(w.rotation), glm::vec3(0, 0, 1));
    // Bone positions are in figure space, which is a direct child's local space. An anchor that
    // was given another parent needs the full conversion to world space.
    if (t.parent() == &transform()) {
      t.localPosition = local;
      t.localRotation = turn;
    } else {
      t.setPosition(transform().transformPoint(local));
      t.setRotation(transform().rotation() * turn);
    }
  }
}

// Adds to the end of the list without clearing it, in slot order from back to front. Slots without
// an attachment are skipped.
void SkeletonFigure::appendWorldShapes(std::vector<FigureShape>& out) const {
  if (!pose_) return;
  const Transform& t = transform();
  const glm::vec3 s = t.lossyScale();
  // A radius has one value, so uneven scales are averaged: 2 and 1 give 1.5, and circles stay
  // round. The absolute values keep a mirrored figure from getting a negative radius.
  const float objectScale = (std::abs(s.x) + std::abs(s.y)) * 0.5f;
  auto toWorld = [&](const BoneWorld& b, glm::vec2 p) {
    const glm::vec2 figure = b.position + b.linear * p;
    const glm::vec3 w = t.transformPoint(glm::vec3(figure, 0.0f));
    return glm::vec2(w.x, w.y);
  };
  const auto& slots = pose_->data().slots();
  const auto& states = pose_->slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const SkeletonData::Attachment* a = states[i].attachment;
    if (!a) continue;
    const BoneWorld& b = pose_->world()[static_cast<std::size_t>(slots[i].bone)];
    // The columns of the bone's matrix are its scaled axes, so their lengths are its scale along x
    // and y.
    const float boneScale = (glm::length(b.linear[0]) + glm::length(b.linear[1])) * 0.5f;
    FigureShape shape;
    const Color& own = states[i].color;
    shape.color = Color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a * opacity};
    shape.order = static_cast<int>(i);
    const glm::vec2 at(a->x, a->y);
    const float r = glm::radians(a->rotation);
    const glm::vec2 dir(std::cos(r), std::sin(r));
    switch (a->shape) {
      case SkeletonData::ShapeKind::Capsule:
        shape.kind = FigureShape::Kind::Capsule;
        shape.points[0] = toWorld(b, at);
        shape.points[1] = toWorld(b, at + dir * a->length);
        shape.radius = a->radius * boneScale * objectScale;
        break;
      case SkeletonData::ShapeKind::Circle:
        shape.kind = FigureShape::Kind::Circle;
        shape.points[0] = toWorld(b, at);
        shape.radius = a->radius * boneScale * objectScale;
        break;
      case SkeletonData::ShapeKind::Rect: {
        shape.kind = FigureShape::Kind::Quad;
        const glm::vec2 across(-dir.y, dir.x);
        const glm::vec2 hw = dir * (a->width * 0.5f);
        const glm::vec2 hh = across * (a->height * 0.5f);
        // The corners go round the edge in order, so that they form a proper outline for
        // fillPolygon; swapping two would make the sides cross.
        shape.points = {toWorld(b, at - hw - hh), toWorld(b, at + hw - hh),
                        toWorld(b, at + hw + hh), toWorld(b, at - hw + hh)};
        break;
      }
    }
    out.push_back(shape);
  }
}

void SkeletonFigure::setGhostTrail(bool on) {
  // Lets callers set the same value every frame without restarting the clock.
  if (ghostTrail_ == on) return;
  ghostTrail_ = on;
  // At zero, the next advance records a copy at once instead of waiting an interval.
  ghostClock_ = 0.0f;
  if (!on) ghosts_.clear();
}

void SkeletonFigure::recordGhost(float dt) {
  ghostClock_ -= dt;
  if (ghostClock_ > 0.0f) return;
  // Restarts the full interval and drops any overshoot, so a long frame still adds one copy and
  // not several of the same pose.
  ghostClock_ = kGhostInterval;
  // Earlier copies fade before the new one joins. They hold world-space shapes, which is why they
  // stay behind when the figure moves.
  for (GhostCopy& g : ghosts_) {
    for (FigureShape& s : g.shapes) s.color.a *= kGhostFadePerCopy;
  }
  if (ghosts_.size() >= kGhostCopies) ghosts_.erase(ghosts_.begin());
  GhostCopy copy;
  appendWorldShapes(copy.shapes);
  for (FigureShape& s : copy.shapes) s.color.a *= kGhostFirstAlpha;
  ghosts_.push_back(std::move(copy));
}

namespace {
// Points of a capsule's outline: a half circle around each end. The half circle is turned
// onto the capsule by its direction instead of by angles: figures draw dozens of capsules a
// frame, and a sine and cosine per point were a good part of it.
void capsuleOutline(glm::vec2 a, glm::vec2 b, float radius, std::vector<glm::vec2>& out) {
  constexpr int kHalfSegments = 8;
  // From a quarter turn clockwise of the capsule's direction round to a quarter anticlockwise.
  static const std::array<glm::vec2, kHalfSegments + 1> kHalf = [] {
    std::array<glm::vec2, kHalfSegments + 1> half;
    for (int i = 0; i <= kHalfSegments; ++i) {
      const float angle =
          -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / kHalfSegments;
      half[static_cast<std::size_t>(i)] = {std::cos(angle), std::sin(angle)};
    }
    return half;
  }();
  const glm::vec2 along = glm::normalize(b - a);
  out.clear();
  for (int end = 0; end < 2; ++end) {
    const glm::vec2 c = end == 0 ? b : a;
    const float side = end == 0 ? 1.0f : -1.0f;  // the far end's half faces back
    for (const glm::vec2& h : kHalf) {
      const glm::vec2 u = h * side;
      out.push_back(
          c + radius * glm::vec2(along.x * u.x - along.y * u.y, along.y * u.x + along.x * u.y));
    }
  }
}

void drawShapes(const std::vector<FigureShape>& shapes, Paint paint, DrawList& list,
                std::vector<glm::vec2>& scratch) {
  for (const FigureShape& s : shapes) {
    paint.color = s.color;
    switch (s.kind) {
      case FigureShape::Kind::Circle:
        list.fillCircle(s.points[0], s.radius, paint);
        break;
      case FigureShape::Kind::Capsule:
        if (glm::length(s.points[1] - s.points[0]) < 1e-6f) {
          list.fillCircle(s.points[0], s.radius, paint);
        } else {
          capsuleOutline(s.points[0], s.points[1], s.radius, scratch);
          list.fillPolygon(scratch, paint);
        }
        break;
      case FigureShape::Kind::Quad:
        list.fillPolygon(s.points, paint);
        break;
    }
  }
}
}  // namespace

void SkeletonFigure::draw(DrawList& list) {
  if (!pose_ || !drawsItself) return;
  // Shapes of one figure share layer and order; submission keeps them back to front.
  const Paint paint{Color::white(), space, layer, sortingOrder};
  // Ghosts are submitted before the figure, oldest first, so newer copies and the figure itself
  // cover them.
  for (const GhostCopy& g : ghosts_) drawShapes(g.shapes, paint, list, drawPoints_);
  drawShapes_.clear();
  appendWorldShapes(drawShapes_);
  drawShapes(drawShapes_, paint, list, drawPoints_);
}

}  // namespace engine
