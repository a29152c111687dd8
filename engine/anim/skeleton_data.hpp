#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {

// The content of a jointed figure, shared by every figure that shows it: bones, slots with
// their shapes, skins and animations. Read from JSON (assets/skeletons/README.md); immutable.
// Figure space: x to the right, y up, world units; angles in degrees, counter-clockwise.
class SkeletonData {
 public:
  struct Bone {
    std::string name;
    int parent = -1;  // always before the bone itself
    float x = 0.0f;   // in the parent's frame
    float y = 0.0f;
    float rotation = 0.0f;  // the bone points along its own x axis
    float length = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
  };

  enum class ShapeKind { Capsule, Rect, Circle };

  // A flat shape drawn in its bone's frame.
  struct Attachment {
    ShapeKind shape = ShapeKind::Capsule;
    float x = 0.0f;  // capsule: start point; rect and circle: centre
    float y = 0.0f;
    float rotation = 0.0f;  // capsule: direction; rect: turn
    float length = 0.0f;    // capsule
    float radius = 0.0f;    // capsule, circle
    float width = 0.0f;     // rect
    float height = 0.0f;    // rect
    Color color;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    std::optional<Attachment> attachment;  // none: nothing drawn
  };

  // What a skin changes on one slot: the whole attachment (possibly to none), or its colour.
  struct SkinSlot {
    bool replacesAttachment = false;
    std::optional<Attachment> attachment;
    std::optional<Color> color;
  };

  struct Skin {
    std::string name;
    std::map<int, SkinSlot> slots;  // by slot index
  };

  struct RotateKey {
    float time = 0.0f;   // seconds
    float angle = 0.0f;  // added to the setup rotation
  };
  struct TranslateKey {
    float time = 0.0f;
    float x = 0.0f;  // added to the setup position
    float y = 0.0f;
  };
  struct BoneTimeline {
    int bone = 0;
    std::vector<RotateKey> rotate;        // by time
    std::vector<TranslateKey> translate;  // by time
  };
  struct Animation {
    std::string name;
    float duration = 1.0f;
    std::vector<BoneTimeline> timelines;
  };

  // Reads a skeleton; on malformed content logs one line naming `origin` and returns null.
  static std::shared_ptr<const SkeletonData> fromText(const std::string& text,
                                                      const std::string& origin);
  // A content file by resource path ("skeletons/humanoid.json"), read once and shared;
  // null (logged) when missing or bad.
  static std::shared_ptr<const SkeletonData> load(const std::string& assetPath);

  const std::vector<Bone>& bones() const { return bones_; }
  const std::vector<Slot>& slots() const { return slots_; }  // in draw order, back to front
  const std::vector<Skin>& skins() const { return skins_; }
  int boneIndex(std::string_view name) const;
  const Skin* skin(std::string_view name) const;
  const Animation* animation(std::string_view name) const;
  std::vector<std::string> animationNames() const;
  // The skin a new figure wears; may be empty (the slots' own attachments).
  const std::string& defaultSkin() const { return defaultSkin_; }

 private:
  friend class SkeletonReader;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<Skin> skins_;
  std::map<std::string, Animation, std::less<>> animations_;
  std::string defaultSkin_;
};

}  // namespace engine
