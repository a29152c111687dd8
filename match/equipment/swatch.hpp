#pragma once

#include <string_view>

#include "engine/core/color.hpp"

namespace Battle {

class WidgetBinder;

// A colour authored in a layout as a hidden child swatch (the look of a state such as
// "selected" or "affordable"): the swatch image's colour, the swatch hidden. A missing swatch
// is logged by the binder and `fallback` is taken.
engine::Color TakeSwatch(WidgetBinder& from, std::string_view path, engine::Color fallback);

}  // namespace Battle
