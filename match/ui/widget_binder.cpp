#include "match/ui/widget_binder.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_rect.hpp"

namespace Battle {

engine::GameObject& WidgetBinder::Object(std::string_view path) {
  if (path.empty()) return root_;
  if (engine::Transform* found = root_.transform().find(path)) return found->gameObject();
  engine::logError(
      fmt::format("ui: layout \"{}\" has no \"{}\"; an empty one stands in", layoutName_, path));
  // Builds the missing part of the path, so a later lookup finds the stand-in.
  engine::Transform* parent = &root_.transform();
  // Walks the path one name at a time and creates only what is lacking: for "Panel/Music/Check"
  // with just "Panel" present, "Music" is made under it and "Check" under that. After the last
  // name, which has no slash, rest becomes empty and the loop ends.
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    engine::Transform* next = parent->find(name);
    if (!next) {
      engine::GameObject& made = root_.scene().create(std::string(name), parent);
      made.add<engine::UiRect>();
      next = &made.transform();
    }
    parent = next;
  }
  return parent->gameObject();
}

engine::GameObject* WidgetBinder::FindObject(std::string_view path) const {
  engine::Transform* found = root_.transform().find(path);
  return found ? &found->gameObject() : nullptr;
}

}  // namespace Battle
