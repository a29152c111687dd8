#pragma once

#include "engine/core/component.hpp"

namespace Battle {

// The arena of a boss level. Only the step the level runtime calls stands so far; the boss
// fight comes with the boss framework. Main thread.
class BossFightArena : public engine::Component {
 public:
  // When the boss level has been set up.
  virtual void Initialize() {}
};

}  // namespace Battle
