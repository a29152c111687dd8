#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/anim/tween.hpp"
#include "engine/core/color.hpp"

namespace engine {

class Colorable;
class Component;
class GameObject;
class Transform;

// The tween makers. Each starts a tween on the running engine's TweenService that ends with
// the object it changes; without a service it logs an error and returns an empty handle.
// Durations are in seconds of game time unless the tween is switched to real time. Start values
// are read when the delay is over; targets are fixed when the tween is made.
namespace tween {

// Position to a point, or one axis of it (the other axes keep whatever they are meanwhile).
TweenRef moveTo(Transform& transform, const glm::vec3& to, float seconds,
                Space space = Space::World);
TweenRef moveXTo(Transform& transform, float x, float seconds, Space space = Space::World);
TweenRef moveYTo(Transform& transform, float y, float seconds, Space space = Space::World);

// Local scale.
TweenRef scaleTo(Transform& transform, const glm::vec3& to, float seconds);

// Rotation to Euler angles in degrees, along the shortest way.
TweenRef rotateTo(Transform& transform, const glm::vec3& eulerDegrees, float seconds,
                  Space space = Space::Local);
// Rotation by Euler angles in degrees added to the local rotation about the object's own axes;
// turns of 360 degrees and more are kept (a saw spinning with Incremental loops).
TweenRef rotateBy(Transform& transform, const glm::vec3& eulerDegrees, float seconds);

// Alpha or whole colour of a component that implements Colorable.
TweenRef fadeTo(Colorable& colorable, float alpha, float seconds);
TweenRef colorTo(Colorable& colorable, const Color& to, float seconds);

// A number handed to `setter` at every step (a fill amount, a camera size, a coin counter).
// The tween ends with `owner`. Integers are rounded to the nearest.
TweenRef floatTo(Component& owner, float from, float to, float seconds,
                 std::function<void(float)> setter);
TweenRef floatTo(GameObject& owner, float from, float to, float seconds,
                 std::function<void(float)> setter);
TweenRef intTo(Component& owner, int from, int to, float seconds, std::function<void(int)> setter);
TweenRef intTo(GameObject& owner, int from, int to, float seconds, std::function<void(int)> setter);

struct ShakeOptions {
  // Largest offset, world units.
  float strength = 1.0f;
  // Direction changes per second.
  int vibrato = 10;
  // Degrees (0 to 180) by which each swing may stray from straight back.
  float randomness = 90.0f;
  // Swings shrink towards the end.
  bool fadeOut = true;
};
// Shakes the local position on x and y around where it was when the shake began and puts it
// back there at the end. The ease is not used.
TweenRef shakePosition(Transform& transform, float seconds, const ShakeOptions& options = {});

// Kills the tweens that change this object's transform or any of its components, or those of
// one component only.
void killTweensOf(const GameObject& object);
void killTweensOf(const Component& component);

}  // namespace tween
}  // namespace engine
