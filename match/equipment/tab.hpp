#pragma once

#include "engine/core/component.hpp"

namespace Battle {

// One page of the equipment panel's tab group. Main thread.
class Tab : public engine::Component {
 public:
  // Once, when the panel is built.
  virtual void Initialize() {}
  // Shows the page.
  virtual void Active();
  // Hides it.
  virtual void Deactive();
};

}  // namespace Battle
