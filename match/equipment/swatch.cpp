/*
 * Reads a state's colour from a layout object and hides that object.
 */
#include "match/equipment/swatch.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_image.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

engine::Color TakeSwatch(WidgetBinder& from, std::string_view path, engine::Color fallback) {
  engine::GameObject& swatch = from.Object(path);
  // Hidden before the image is looked up, so an object without an image disappears too and
  // `fallback` is returned.
  swatch.setActive(false);
  const engine::UiImage* image = swatch.get<engine::UiImage>();
  return image ? image->color() : fallback;
}

}  // namespace Battle
