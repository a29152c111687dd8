#include "engine/render/drawable.hpp"

#include <algorithm>

#include "engine/core/statics.hpp"

namespace engine {
namespace {

// Registered for their whole life rather than on enable, so a subclass that overrides
// onEnable without calling up cannot drop out of the frame.
std::vector<Drawable*>& registry() {
  static std::vector<Drawable*> all;
  static const bool registered = Statics::onReset([] { all.clear(); });
  (void)registered;
  return all;
}

}  // namespace

Drawable::Drawable() {
  registry().push_back(this);
}

Drawable::~Drawable() {
  std::erase(registry(), this);
}

const std::vector<Drawable*>& Drawable::all() {
  return registry();
}

}  // namespace engine
