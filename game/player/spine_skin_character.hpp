#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace engine {
class SkeletonFigure;
}

namespace Battle {

// Puts a named skin on a humanoid model's skeletal figure (player, bots, previews). Sits on
// the model object beside the figure.
class SpineSkinCharacter : public engine::Component {
 public:
  // The figure of this object; null when it has none.
  engine::SkeletonFigure* figure() const;

  // When the model has a skeleton: the skin of that name (an unknown one is logged and the
  // current skin kept), bones and slots back to the setup pose. Nothing random happens.
  void RandomSkin(const std::string& skinName);
};

}  // namespace Battle
