#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// A snapshot of one state of one layer. The name views the controller's storage and stays
// valid while the animator keeps its controller.
struct AnimatorStateInfo {
  std::string_view name;
  std::size_t nameHash = 0;     // std::hash of the name
  float normalizedTime = 0.0f;  // 1 per pass of the clip; looping states keep counting up
  float length = 0.0f;          // seconds of one pass at speed 1
  float speed = 1.0f;           // the state's speed times its multiplier parameter
  bool loop = false;

  bool isName(std::string_view other) const { return name == other; }
  bool valid() const { return !name.empty(); }
};

}  // namespace engine
