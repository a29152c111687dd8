#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"

namespace Battle {

// Takes the named widgets of a screen built from layout data. A widget the layout lacks is
// logged with the layout's name and an empty one stands in, so a screen's fields are never
// null; a component the object lacks is added (game widgets such as bars and touch buttons
// sit on plain layout objects). Main thread.
class WidgetBinder {
 public:
  WidgetBinder(engine::GameObject& root, std::string layoutName)
      : root_(root), layoutName_(std::move(layoutName)) {}

  engine::GameObject& root() const { return root_; }

  // The object at a '/'-separated path under the root (the root itself for "").
  engine::GameObject& Object(std::string_view path);
  // The object's component T, added when missing.
  template <class T>
  T& Widget(std::string_view path) {
    engine::GameObject& object = Object(path);
    if (T* found = object.get<T>()) return *found;
    return object.add<T>();
  }
  // An optional part: the component when the layout has it, else null, with no log line.
  template <class T>
  T* Find(std::string_view path) const {
    engine::GameObject* found = FindObject(path);
    return found ? found->get<T>() : nullptr;
  }

 private:
  // The object at the path, or null (no log line).
  engine::GameObject* FindObject(std::string_view path) const;

  engine::GameObject& root_;
  std::string layoutName_;
};

}  // namespace Battle
