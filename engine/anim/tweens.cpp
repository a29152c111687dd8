/*
 * Builds each tween as a TweenState with closures and hands it to TweenService. For tweens that
 * start from a current value, `begin` reads it once after the delay and `apply` writes the value
 * for each eased amount; float and int tweens are given their start instead. The closures hold
 * plain pointers to what they change, relying on the service to check the target's handle before
 * each advance. Amounts may go beyond 0 to 1, through overshooting eases or Incremental loops.
 */
#include "engine/anim/tweens.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/anim/colorable.hpp"
#include "engine/anim/tween_service.hpp"
#include "engine/anim/tween_state.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"

namespace engine::tween {
namespace {

// The handle tells the service when the object is gone; the plain pointer is only compared by
// killTweensOf. Negative times become 0, which completes the tween on its first step.
std::shared_ptr<TweenState> makeState(GameObject& object, float seconds) {
  auto s = std::make_shared<TweenState>();
  s->target = object.handle();
  s->targetObject = &object;
  s->duration = std::max(seconds, 0.0f);
  return s;
}

// Records the owning object as well, so the tween ends with either one and can be killed through
// either.
std::shared_ptr<TweenState> makeState(Component& component, float seconds) {
  auto s = makeState(component.gameObject(), seconds);
  s->targetComponent = component.handle();
  s->component = &component;
  return s;
}

TweenRef start(std::shared_ptr<TweenState> s) {
  TweenService* service = TweenService::current();
  if (!service) {
    logError("tween: no tween service is running; the tween is dropped");
    return {};
  }
  // The handle is made before `s` is moved away. It holds only a weak reference, so the service's
  // list is what keeps the tween alive.
  TweenRef ref(s);
  service->add(std::move(s));
  return ref;
}

glm::vec3 readPosition(const Transform& t, Space space) {
  return space == Space::World ? t.position() : t.localPosition;
}

void writePosition(Transform& t, Space space, const glm::vec3& p) {
  if (space == Space::World) {
    t.setPosition(p);
  } else {
    t.localPosition = p;
  }
}

// `k` is deliberately not limited: from 0 to 10, an amount of 2.5 in the third Incremental pass
// gives 25.
float lerp(float a, float b, float k) {
  return a + (b - a) * k;
}

// Moves the axes in `mask` (1 = moved) from where they are at the start to `to`.
TweenRef moveAxes(Transform& transform, const glm::vec3& to, glm::vec3 mask, float seconds,
                  Space space) {
  auto s = makeState(transform.gameObject(), seconds);
  // Shared because `begin` and `apply` are separate closures, and the second must see what the
  // first stored.
  auto from = std::make_shared<glm::vec3>(0.0f);
  Transform* t = &transform;
  s->begin = [t, from, space] { *from = readPosition(*t, space); };
  s->apply = [t, from, to, mask, space](float k) {
    // The position is read again on every step so that unmasked axes keep changes made elsewhere;
    // this lets moveXTo and moveYTo run together on one transform.
    glm::vec3 p = readPosition(*t, space);
    for (int i = 0; i < 3; ++i) {
      if (mask[i] != 0.0f) p[i] = lerp((*from)[i], to[i], k);
    }
    writePosition(*t, space, p);
  };
  return start(std::move(s));
}

// Null when the object behind the interface is not a Component, in which case there is no handle
// to tie the tween's life to.
Component* asComponent(Colorable& colorable) {
  return dynamic_cast<Component*>(&colorable);
}

}  // namespace

TweenRef moveTo(Transform& transform, const glm::vec3& to, float seconds, Space space) {
  return moveAxes(transform, to, glm::vec3(1.0f), seconds, space);
}

TweenRef moveXTo(Transform& transform, float x, float seconds, Space space) {
  // The zeros for y and z are never used, since the mask leaves those axes out.
  return moveAxes(transform, glm::vec3(x, 0.0f, 0.0f), glm::vec3(1, 0, 0), seconds, space);
}

TweenRef moveYTo(Transform& transform, float y, float seconds, Space space) {
  return moveAxes(transform, glm::vec3(0.0f, y, 0.0f), glm::vec3(0, 1, 0), seconds, space);
}

TweenRef scaleTo(Transform& transform, const glm::vec3& to, float seconds) {
  auto s = makeState(transform.gameObject(), seconds);
  auto from = std::make_shared<glm::vec3>(1.0f);
  Transform* t = &transform;
  s->begin = [t, from] { *from = t->localScale; };
  s->apply = [t, from, to](float k) { t->localScale = *from + (to - *from) * k; };
  return start(std::move(s));
}

// Turns to an orientation, not through an angle: slerp takes the shorter arc, so going from 0 to
// 270 degrees turns 90 the other way, and 360 does not turn at all. Use rotateBy for such turns.
TweenRef rotateTo(Transform& transform, const glm::vec3& eulerDegrees, float seconds, Space space) {
  auto s = makeState(transform.gameObject(), seconds);
  auto from = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::quat to(glm::radians(eulerDegrees));
  Transform* t = &transform;
  s->begin = [t, from, space] { *from = space == Space::World ? t->rotation() : t->localRotation; };
  s->apply = [t, from, to, space](float k) {
    // Back and Elastic step past the end: slerp extrapolates along the same arc.
    glm::quat q = glm::normalize(glm::slerp(*from, to, k));
    if (space == Space::World) {
      t->setRotation(q);
    } else {
      t->localRotation = q;
    }
  };
  return start(std::move(s));
}

TweenRef rotateBy(Transform& transform, const glm::vec3& eulerDegrees, float seconds) {
  auto s = makeState(transform.gameObject(), seconds);
  auto from = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
  Transform* t = &transform;
  s->begin = [t, from] { *from = t->localRotation; };
  s->apply = [t, from, eulerDegrees](float k) {
    // The angles are scaled before the quaternion is made, because 0 and 360 degrees are the same
    // orientation and slerp could not tell them apart. An amount of 1.5 on 360 gives 540 degrees.
    // Multiplying on the right turns about the axes of the starting rotation.
    t->localRotation = glm::normalize(*from * glm::quat(glm::radians(eulerDegrees * k)));
  };
  return start(std::move(s));
}

TweenRef fadeTo(Colorable& colorable, float alpha, float seconds) {
  Component* owner = asComponent(colorable);
  if (!owner) {
    logError("tween: fadeTo needs a component that is Colorable; the tween is dropped");
    return {};
  }
  auto s = makeState(*owner, seconds);
  auto from = std::make_shared<float>(1.0f);
  Colorable* c = &colorable;
  s->begin = [c, from] { *from = c->color().a; };
  s->apply = [c, from, alpha](float k) {
    // Only alpha is replaced in the current colour, so red, green and blue may change elsewhere
    // during the fade.
    Color now = c->color();
    now.a = lerp(*from, alpha, k);
    c->setColor(now);
  };
  return start(std::move(s));
}

TweenRef colorTo(Colorable& colorable, const Color& to, float seconds) {
  Component* owner = asComponent(colorable);
  if (!owner) {
    logError("tween: colorTo needs a component that is Colorable; the tween is dropped");
    return {};
  }
  auto s = makeState(*owner, seconds);
  auto from = std::make_shared<Color>();
  Colorable* c = &colorable;
  s->begin = [c, from] { *from = c->color(); };
  s->apply = [c, from, to](float k) {
    // Writes all four channels, so a fadeTo running on the same target competes with it for alpha.
    c->setColor(Color{lerp(from->r, to.r, k), lerp(from->g, to.g, k), lerp(from->b, to.b, k),
                      lerp(from->a, to.a, k)});
  };
  return start(std::move(s));
}

namespace {
// Needs no `begin`, as the start is given by the caller. With an empty setter the tween still runs
// its time and its callbacks.
template <class Owner>
TweenRef floatToImpl(Owner& owner, float from, float to, float seconds,
                     std::function<void(float)> setter) {
  auto s = makeState(owner, seconds);
  s->apply = [from, to, setter = std::move(setter)](float k) {
    if (setter) setter(lerp(from, to, k));
  };
  return start(std::move(s));
}

template <class Owner>
TweenRef intToImpl(Owner& owner, int from, int to, float seconds, std::function<void(int)> setter) {
  auto s = makeState(owner, seconds);
  s->apply = [from, to, setter = std::move(setter)](float k) {
    // Computed in double so that the difference of two distant ints cannot overflow and large
    // values keep their precision. Halves round away from zero: 0 to 5 at 0.5 gives 3.
    const double v = static_cast<double>(from) + (static_cast<double>(to) - from) * k;
    if (setter) setter(static_cast<int>(std::lround(v)));
  };
  return start(std::move(s));
}
}  // namespace

TweenRef floatTo(Component& owner, float from, float to, float seconds,
                 std::function<void(float)> setter) {
  return floatToImpl(owner, from, to, seconds, std::move(setter));
}
// Tied to the object alone, so removing one of its components does not end it.
TweenRef floatTo(GameObject& owner, float from, float to, float seconds,
                 std::function<void(float)> setter) {
  return floatToImpl(owner, from, to, seconds, std::move(setter));
}
TweenRef intTo(Component& owner, int from, int to, float seconds, std::function<void(int)> setter) {
  return intToImpl(owner, from, to, seconds, std::move(setter));
}
TweenRef intTo(GameObject& owner, int from, int to, float seconds,
               std::function<void(int)> setter) {
  return intToImpl(owner, from, to, seconds, std::move(setter));
}

// Plans a zigzag of offsets around the resting position when the delay ends, then walks along it
// at an even pace. Each step writes rest plus offset, overriding other changes to localPosition.
// Looping passes repeat the same path, because `begin` runs once.
TweenRef shakePosition(Transform& transform, float seconds, const ShakeOptions& options) {
  auto s = makeState(transform.gameObject(), seconds);
  struct Path {
    glm::vec3 rest{0.0f};
    std::vector<glm::vec2> points;  // offsets; the first and the last are zero
  };
  auto path = std::make_shared<Path>();
  Transform* t = &transform;
  s->easeIgnored = true;
  s->begin = [t, path, seconds, options] {
    path->rest = t->localPosition;
    // A vibrato of 10 over 0.5 seconds gives 5 swings: four random points between the two zero
    // ends. The minimum of 1 leaves just the ends, the two points `apply` needs.
    const int swings =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(options.vibrato) * seconds)));
    const float stray = std::clamp(options.randomness, 0.0f, 180.0f);
    path->points.assign(1, glm::vec2(0.0f));
    float angle = Random::range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
      // With fadeOut, 5 swings and a strength of 1, the sizes are 0.8, 0.6, 0.4 and 0.2.
      const float size = options.fadeOut
                             ? options.strength * (1.0f - static_cast<float>(i) / swings)
                             : options.strength;
      const float rad = glm::radians(angle);
      path->points.emplace_back(std::cos(rad) * size, std::sin(rad) * size);
      // Swing roughly back the way it came.
      angle += 180.0f + Random::range(-stray, stray);
    }
    path->points.emplace_back(0.0f);
  };
  s->apply = [t, path](float k) {
    const auto& pts = path->points;
    const float along = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(pts.size() - 1);
    // At the end `along` equals the last index; capping `i` one lower keeps `i + 1` in range and
    // lands exactly on the final zero offset.
    const std::size_t i = std::min(static_cast<std::size_t>(along), pts.size() - 2);
    const glm::vec2 offset = glm::mix(pts[i], pts[i + 1], along - static_cast<float>(i));
    t->localPosition = path->rest + glm::vec3(offset, 0.0f);
  };
  return start(std::move(s));
}

// Also ends tweens made for the object's components, since those record their object too.
void killTweensOf(const GameObject& object) {
  if (TweenService* service = TweenService::current()) service->killTweensOf(object);
}

// Matches only tweens made for this component; transform tweens record no component and are killed
// through their object.
void killTweensOf(const Component& component) {
  if (TweenService* service = TweenService::current()) service->killTweensOf(component);
}

}  // namespace engine::tween
