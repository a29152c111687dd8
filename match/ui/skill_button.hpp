#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class UiText;
}

namespace Battle {

class SkillButton;

// The shapes of a skill tree that is not playable yet: only the rune tab of the equipment
// panel holds skill buttons, and none of them does anything.
struct SkillNode {
  int id = 0;
  int nodeLevel = 0;
};

// A node this one needs, at the level it needs.
struct NodeRequire {
  SkillButton* node = nullptr;
  int levelRequre = 0;
};

class SkillButton : public engine::Component {
 public:
  SkillNode node;
  engine::UiText* levelNodeTxt = nullptr;
  std::vector<NodeRequire> nodes;
};

}  // namespace Battle
