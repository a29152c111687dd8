#include "engine/anim/animation_service.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/engine.hpp"

namespace engine {
namespace {

template <class T>
void join(std::vector<Handle<T>>& list, T& item) {
  for (const auto& h : list) {
    if (h.get() == &item) return;
  }
  list.push_back(item.template handleAs<T>());
}

// Runs `fn` on the live, enabled members present when the pass began; members that joined
// during the pass wait for the next frame.
template <class T, class Fn>
void forEachLive(std::vector<Handle<T>>& list, Fn&& fn) {
  std::erase_if(list, [](const Handle<T>& h) { return !h.alive(); });
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    T* item = list[i].get();
    if (item && item->isActiveAndEnabled()) fn(*item);
  }
}

}  // namespace

AnimationService* AnimationService::current() {
  return Engine::exists() ? Engine::current().service<AnimationService>() : nullptr;
}

void AnimationService::add(Animator& animator) {
  join(animators_, animator);
}

void AnimationService::add(SkeletonFigure& figure) {
  join(figures_, figure);
}

void AnimationService::animate(double delta) {
  const float dt = static_cast<float>(delta);
  forEachLive(animators_, [dt](Animator& a) { a.advance(dt); });
  forEachLive(figures_, [dt](SkeletonFigure& f) { f.advance(dt); });
}

}  // namespace engine
