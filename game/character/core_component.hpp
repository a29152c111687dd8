#pragma once

#include "engine/core/component.hpp"

namespace Battle {

class Core;

// A part of a fighter's core (movement, senses, combat), on a child of the core's object.
class CoreComponent : public engine::Component {
 public:
  Core* core = nullptr;

  // Called by Core::Initialize each time the fighter is initialised.
  virtual void Initialize(Core& owner) { core = &owner; }
};

}  // namespace Battle
