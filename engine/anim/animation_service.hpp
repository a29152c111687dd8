#pragma once

#include <vector>

#include "engine/core/engine_service.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Animator;
class SkeletonFigure;

// The animation update of the frame (after the tweens, before lateUpdate): every enabled
// Animator on an active object advances, raising its clip events and state behaviours; then
// every skeletal figure takes its pose (from its animator, or from the animation it plays by
// itself). Main thread only.
class AnimationService : public EngineService {
 public:
  // The running engine's animation service, or null when none was installed.
  static AnimationService* current();

  // Components join when they are made (they call this themselves); joining twice is
  // harmless, disabled ones and those on inactive objects are skipped, destroyed ones drop out.
  void add(Animator& animator);
  void add(SkeletonFigure& figure);

  void animate(double delta) override;

 private:
  std::vector<Handle<Animator>> animators_;
  std::vector<Handle<SkeletonFigure>> figures_;
};

}  // namespace engine
