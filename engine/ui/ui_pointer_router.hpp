#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace engine {

class GameObject;
class Scene;

// The state of one pointer in this frame, as the input reports it.
struct UiPointerSample {
  int id = UiPointer::kMouseId;
  glm::vec2 position{0.0f};
  bool held = false;
  // Edges seen since the last frame; both may be set for a tap shorter than a frame.
  bool pressed = false;
  bool released = false;
};

// Turns pointer states into the events of UiPointerHandler (see there for which widget hears
// what). A pointer missing from a frame's samples was lost without a release (focus lost):
// its widget is let go without a click. Main thread.
class UiPointerRouter {
 public:
  void route(const Scene& scene, const std::vector<UiPointerSample>& samples);
  // Forgets every pointer without sending anything (the scene is going away).
  void clear() { tracks_.clear(); }

 private:
  struct Track {
    Handle<GameObject> pressed;
    Handle<GameObject> hovered;
    glm::vec2 position{0.0f};
    bool down = false;
  };

  void routeOne(const Scene& scene, const UiPointerSample& sample, Track& track);
  void cancel(const UiPointer& pointer, Track& track);
  // Up to the pressed widget, then a click when `scene` is given and the pointer is still
  // over that widget.
  void endPress(const Scene* scene, const UiPointer& pointer, Track& track);
  void hover(GameObject* over, const UiPointer& pointer, Track& track);

  std::map<int, Track> tracks_;
};

}  // namespace engine
