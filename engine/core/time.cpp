/*
 * Answers time queries from a single State in a function-local static, which Engine can reach as a
 * friend. The setters here change the time scale and the target frame rate.
 */
#include "engine/core/time.hpp"

#include <algorithm>

namespace engine {

Time::State& Time::state() {
  static State s;
  return s;
}

float Time::deltaTime() {
  const State& s = state();
  return static_cast<float>(s.inFixed ? s.fixedDelta : s.delta);
}
float Time::unscaledDeltaTime() {
  return static_cast<float>(state().unscaledDelta);
}
float Time::fixedDeltaTime() {
  return static_cast<float>(state().fixedDelta);
}
double Time::time() {
  return state().time;
}
double Time::unscaledTime() {
  return state().unscaledTime;
}
double Time::realtimeSinceStartup() {
  return state().unscaledTime;
}
long Time::frameCount() {
  return state().frame;
}
float Time::timeScale() {
  return state().scale;
}
void Time::setTimeScale(float scale) {
  // A negative scale is stored as 0, which freezes scaled time; there is no upper limit.
  state().scale = std::max(0.0f, scale);
}
int Time::targetFrameRate() {
  return state().targetFps;
}
void Time::setTargetFrameRate(int fps) {
  state().targetFps = fps;
}
bool Time::inFixedStep() {
  return state().inFixed;
}

}  // namespace engine
