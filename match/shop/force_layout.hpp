#pragma once

#include "engine/core/component.hpp"

namespace Battle {

// Lays a menu list out again each time it is shown: every grid layout under it, hidden ones
// included, is switched off and on (which lays it out), then its own rectangle's grid is
// rebuilt at once, so tiles added or shown while the list was hidden stand in place. Main
// thread.
class ForceLayout : public engine::Component {
 protected:
  void onEnable() override;
};

}  // namespace Battle
