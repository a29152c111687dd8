#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"

namespace engine {
class Transform;
}

namespace Battle {

// A player of named clips that move one transform (a door panel and the hitbox on it) along
// key positions, in its parent's space. Played clips run in scaled frame time and hold their
// last key when they end; the match pause holds them. Main thread.
class ClipPlayer : public engine::Component {
 public:
  struct Key {
    // Seconds from the clip's start; keys are in time order.
    float time = 0.0f;
    glm::vec3 localPosition{0.0f};
  };
  struct Clip {
    std::string name;
    std::vector<Key> keys;
  };

  // What the clips move; the player's own transform when null.
  engine::Transform* target = nullptr;
  std::vector<Clip> clips;

  // Starts the clip from its first key; an unknown name is logged and changes nothing.
  bool Play(std::string_view clipName);
  bool IsPlaying() const { return playing_; }
  // The clip played last; empty before any.
  const std::string& CurrentClip() const { return current_; }

 protected:
  void update() override;

 private:
  void Apply();

  std::string current_;
  const Clip* clip_ = nullptr;
  float time_ = 0.0f;
  bool playing_ = false;
};

}  // namespace Battle
