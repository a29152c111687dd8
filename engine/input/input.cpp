/*
 * Turns injected input events into a per-frame snapshot that game code polls. The inject functions
 * only queue events; beginFrame() clears the previous frame's edges, applies the queue in order
 * and then works out each touch's delta and phase. Until the next beginFrame() the queries
 * therefore give the same answers, whatever is injected meanwhile. All of it shares one
 * InputState, which is put back to empty by the Statics resets.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <bitset>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

namespace engine {
namespace {

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, PointerMove, PointerDown, PointerUp, Text };
  Kind kind = Kind::KeyDown;
  Key key = Key::Unknown;
  int pointer = 0;
  glm::vec2 position{0.0f, 0.0f};
  std::string text{};
};

// The key bits in held last across frames, while pressed, released and text cover one frame. A key
// that goes down and up within one frame has both edges set although held is false again.
struct InputState {
  std::vector<InputEvent> queued;
  std::bitset<kKeyCount> held;
  std::bitset<kKeyCount> pressed;
  std::bitset<kKeyCount> released;
  std::vector<Touch> touches;
  std::vector<glm::vec2> previousPositions;  // parallel to touches, for the deltas
  glm::vec2 pointer{0.0f, 0.0f};
  std::string text{};
  std::set<std::string, std::less<>> unknownAxesLogged;
};

InputState& state() {
  static InputState s;
  // Registered once, on first use. The reset also discards queued events and forgets which unknown
  // axes were logged.
  static const bool registered = Statics::onReset([] { s = InputState{}; });
  (void)registered;
  return s;
}

std::size_t index(Key key) {
  return static_cast<std::size_t>(key);
}

// Unknown and Count are not real keys. The inject functions filter with this, so apply() can index
// the bitsets, whose operator[] makes no range check, without testing again.
bool valid(Key key) {
  return key != Key::Unknown && key != Key::Count;
}

Touch* findTouch(InputState& s, int id) {
  for (Touch& t : s.touches) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

void apply(InputState& s, const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      if (s.held[index(e.key)]) return;  // auto-repeat is not a new press
      s.held[index(e.key)] = true;
      s.pressed[index(e.key)] = true;
      return;
    case InputEvent::Kind::KeyUp:
      // A release without a recorded press, such as one whose press came before a reset, leaves no
      // released edge.
      if (!s.held[index(e.key)]) return;
      s.held[index(e.key)] = false;
      s.released[index(e.key)] = true;
      return;
    case InputEvent::Kind::Text:
      s.text += e.text;
      return;
    case InputEvent::Kind::PointerMove:
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerUp:
      break;
  }
  // Pointer 0 also drives pointerPosition(), even when it is hovering and has no touch.
  if (e.pointer == 0) s.pointer = e.position;
  Touch* t = findTouch(s, e.pointer);
  if (e.kind == InputEvent::Kind::PointerDown) {
    if (t && !t->ended) {
      t->position = e.position;  // a second down without an up: the same touch goes on
      return;
    }
    if (t) {
      // Lifted and pressed again within one frame: a fresh touch.
      *t = Touch{};
    } else {
      s.touches.push_back(Touch{});
      // Pushed together with the touch so both vectors keep the same length and order.
      s.previousPositions.push_back(e.position);
      t = &s.touches.back();
    }
    t->id = e.pointer;
    t->position = e.position;
    t->began = true;
    t->ended = false;
    return;
  }
  if (!t || t->ended) return;  // a hovering mouse moves the pointer, not a touch
  t->position = e.position;
  if (e.kind == InputEvent::Kind::PointerUp) t->ended = true;
}

}  // namespace

bool Input::held(Key key) {
  return valid(key) && state().held[index(key)];
}
bool Input::pressed(Key key) {
  return valid(key) && state().pressed[index(key)];
}
bool Input::released(Key key) {
  return valid(key) && state().released[index(key)];
}

// Opposite sides cancel: Right with A gives 1 - 1 = 0, while Right with D still gives 1.
float Input::axis(std::string_view name) {
  auto side = [](Key a, Key b) { return held(a) || held(b) ? 1.0f : 0.0f; };
  if (name == "Horizontal") return side(Key::Right, Key::D) - side(Key::Left, Key::A);
  if (name == "Vertical") return side(Key::Up, Key::W) - side(Key::Down, Key::S);
  InputState& s = state();
  // Logged once per name, since an axis is typically polled every frame.
  if (s.unknownAxesLogged.find(name) == s.unknownAxesLogged.end()) {
    s.unknownAxesLogged.emplace(name);
    logError("input: unknown axis \"" + std::string(name) + "\"");
  }
  return 0.0f;
}

glm::vec2 Input::pointerPosition() {
  return state().pointer;
}

bool Input::pointerDown() {
  const Touch* t = touch(0);
  return t && t->began;
}

// False already in the frame of the lift, when pointerUp() is true. For a tap within one frame,
// pointerDown() and pointerUp() are both true and this is false.
bool Input::pointerHeld() {
  const Touch* t = touch(0);
  return t && !t->ended;
}

bool Input::pointerUp() {
  const Touch* t = touch(0);
  return t && t->ended;
}

const std::vector<Touch>& Input::touches() {
  return state().touches;
}

// The result points into the touch vector, which beginFrame() may shrink or grow, so don't keep it
// across frames.
const Touch* Input::touch(int id) {
  return findTouch(state(), id);
}

const std::string& Input::textTyped() {
  return state().text;
}

void Input::injectKeyDown(Key key) {
  if (valid(key)) state().queued.push_back({.kind = InputEvent::Kind::KeyDown, .key = key});
}

void Input::injectKeyUp(Key key) {
  if (valid(key)) state().queued.push_back({.kind = InputEvent::Kind::KeyUp, .key = key});
}

void Input::injectPointerMove(glm::vec2 position, int id) {
  state().queued.push_back(
      {.kind = InputEvent::Kind::PointerMove, .pointer = id, .position = position});
}

void Input::injectPointerDown(glm::vec2 position, int id) {
  state().queued.push_back(
      {.kind = InputEvent::Kind::PointerDown, .pointer = id, .position = position});
}

void Input::injectPointerUp(glm::vec2 position, int id) {
  state().queued.push_back(
      {.kind = InputEvent::Kind::PointerUp, .pointer = id, .position = position});
}

void Input::injectText(std::string_view utf8) {
  if (utf8.empty()) return;
  state().queued.push_back({.kind = InputEvent::Kind::Text, .text = std::string(utf8)});
}

void Input::beginFrame() {
  InputState& s = state();
  s.pressed.reset();
  s.released.reset();
  s.text.clear();
  // Touches lifted last frame are gone; the others start the frame still.
  for (std::size_t i = s.touches.size(); i-- > 0;) {
    // Going backwards, an erase shifts only entries already visited. Both vectors lose the same
    // index to stay parallel.
    if (s.touches[i].ended) {
      s.touches.erase(s.touches.begin() + static_cast<std::ptrdiff_t>(i));
      s.previousPositions.erase(s.previousPositions.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (std::size_t i = 0; i < s.touches.size(); ++i) {
    // Taken before the events are applied, so several moves in one frame add up: from x = 10,
    // moves to 14 and then 19 give a delta of 9.
    s.previousPositions[i] = s.touches[i].position;
    s.touches[i].began = false;
  }

  std::vector<InputEvent> events;
  events.swap(s.queued);
  for (const InputEvent& e : events) apply(s, e);

  for (std::size_t i = 0; i < s.touches.size(); ++i) {
    Touch& t = s.touches[i];
    // A touch that began this frame has no earlier position to measure from, so its delta is zero
    // even if it moved since.
    t.delta = t.began ? glm::vec2{0.0f, 0.0f} : t.position - s.previousPositions[i];
    // Ended is tested first, so a touch that began and ended in the same frame reports Ended; its
    // began flag stays set.
    if (t.ended) {
      t.phase = Touch::Phase::Ended;
    } else if (t.began) {
      t.phase = Touch::Phase::Began;
    } else if (t.delta != glm::vec2{0.0f, 0.0f}) {
      t.phase = Touch::Phase::Moved;
    } else {
      t.phase = Touch::Phase::Stationary;
    }
  }
}

}  // namespace engine
