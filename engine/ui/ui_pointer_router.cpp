#include "engine/ui/ui_pointer_router.hpp"

#include <functional>
#include <set>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_tree.hpp"

namespace engine {
namespace {

// Calls every enabled handler on the object. Up and exit also reach an object hidden since
// the press, so a held widget is always let go.
void send(GameObject* object, bool needActive, const std::function<void(UiPointerHandler&)>& call) {
  if (!object || object->isDestroyed()) return;
  if (needActive && !object->activeInHierarchy()) return;
  std::vector<Handle<Component>> handlers;
  for (const auto& c : object->components()) {
    if (!c->isDestroyed() && c->enabled() && componentCast<UiPointerHandler>(c.get())) {
      handlers.push_back(c->handle());
    }
  }
  // Through handles: one handler may destroy another.
  for (const auto& h : handlers) {
    Component* c = h.get();
    if (c && !c->isDestroyed()) call(*componentCast<UiPointerHandler>(c));
  }
}

}  // namespace

void UiPointerRouter::route(const Scene& scene, const std::vector<UiPointerSample>& samples) {
  std::set<int> seen;
  for (const UiPointerSample& sample : samples) {
    seen.insert(sample.id);
    routeOne(scene, sample, tracks_[sample.id]);
  }
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    cancel(UiPointer{it->first, it->second.position}, it->second);
    it = tracks_.erase(it);
  }
}

void UiPointerRouter::cancel(const UiPointer& pointer, Track& track) {
  endPress(nullptr, pointer, track);
  hover(nullptr, pointer, track);
}

void UiPointerRouter::endPress(const Scene* scene, const UiPointer& pointer, Track& track) {
  if (!track.down) return;
  GameObject* pressed = track.pressed.get();
  track.down = false;
  track.pressed = Handle<GameObject>();
  send(pressed, false, [&](UiPointerHandler& h) { h.pointerUp(pointer); });
  // Looked up after the up handlers, which may have changed what is there.
  if (scene && pressed && pressed == UiTree::listenerAt(*scene, pointer.position)) {
    send(pressed, true, [&](UiPointerHandler& h) { h.pointerClick(pointer); });
  }
}

void UiPointerRouter::routeOne(const Scene& scene, const UiPointerSample& sample, Track& track) {
  const UiPointer pointer{sample.id, sample.position};
  track.position = sample.position;
  // Lifted and pressed again since the last frame: the old press ends first.
  if (sample.pressed && track.down) endPress(&scene, pointer, track);
  const bool began = sample.pressed || (sample.held && !track.down);
  const bool ended = sample.released || !sample.held;

  GameObject* over = UiTree::listenerAt(scene, sample.position);
  // A finger is over something only while it touches (the mouse counts as a finger).
  if (sample.held || began) hover(over, pointer, track);

  if (began) {
    track.pressed = over ? over->handle() : Handle<GameObject>();
    track.down = true;
    send(over, true, [&](UiPointerHandler& h) { h.pointerDown(pointer); });
  }
  if (ended) endPress(&scene, pointer, track);
  if (!sample.held) hover(nullptr, pointer, track);
}

void UiPointerRouter::hover(GameObject* over, const UiPointer& pointer, Track& track) {
  GameObject* was = track.hovered.get();
  if (was == over) return;
  track.hovered = over ? over->handle() : Handle<GameObject>();
  send(was, false, [&](UiPointerHandler& h) { h.pointerExit(pointer); });
  send(over, true, [&](UiPointerHandler& h) { h.pointerEnter(pointer); });
}

}  // namespace engine
