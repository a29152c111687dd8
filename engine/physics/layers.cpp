/*
 * Keeps one process-wide table of layer names and colliding pairs, built on first use and put back
 * to its defaults by a Statics reset. An empty name marks a free index, which is what add looks
 * for. Changes to the pairs raise a revision number that users of the table can compare with the
 * one they last saw.
 */
#include "engine/physics/layers.hpp"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

namespace engine {
namespace {

struct LayerTable {
  std::array<std::string, Layers::kCount> names;
  // collideWith[i] has bit j set when layers i and j collide; kept symmetric.
  std::array<LayerMask, Layers::kCount> collideWith;
  std::uint32_t revision = 0;

  LayerTable() {
    names[Layers::kDefault] = "Default";
    collideWith.fill(kAllLayers);
  }
};

LayerTable& table() {
  static LayerTable t;
  // A static initializer runs once, so the reset hook is registered on the first call and not
  // again.
  static const bool registered = Statics::onReset([] {
    std::uint32_t revision = t.revision;
    t = LayerTable{};
    // Never reuse an old revision: a world that saw it would skip its re-filter.
    t.revision = revision + 1;
  });
  (void)registered;
  return t;
}

bool inRange(int index) {
  return index >= 0 && index < Layers::kCount;
}

}  // namespace

int Layers::add(std::string_view name) {
  if (name.empty()) {
    logError("physics: a layer needs a name");
    return -1;
  }
  // Looking the name up first keeps names unique, so indexOf has one possible answer.
  if (int existing = indexOf(name); existing >= 0) return existing;
  LayerTable& t = table();
  for (int i = 0; i < kCount; ++i) {
    if (t.names[i].empty()) {
      t.names[i] = std::string(name);
      return i;
    }
  }
  logError(fmt::format("physics: no free layer left for \"{}\" (all {} are named)", name, kCount));
  return -1;
}

int Layers::indexOf(std::string_view name) {
  if (name.empty()) return -1;
  const LayerTable& t = table();
  for (int i = 0; i < kCount; ++i) {
    if (t.names[i] == name) return i;
  }
  return -1;
}

std::string_view Layers::nameOf(int index) {
  return inRange(index) ? std::string_view(table().names[index]) : std::string_view{};
}

LayerMask Layers::maskOf(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (std::string_view name : names) {
    int index = indexOf(name);
    if (index < 0) {
      logWarning(fmt::format("physics: unknown layer \"{}\" left out of a mask", name));
      continue;
    }
    mask |= bit(index);
  }
  return mask;
}

void Layers::setCollides(int a, int b, bool collide) {
  if (!inRange(a) || !inRange(b)) {
    logError(fmt::format("physics: layer pair ({}, {}) is outside 0..{}", a, b, kCount - 1));
    return;
  }
  LayerTable& t = table();
  // A call that changes nothing leaves the revision alone and so causes no needless re-filter.
  if (collides(a, b) == collide) return;
  if (collide) {
    // Both rows are written to keep the table symmetric: for layers 2 and 5, row 2 gains bit 5 and
    // row 5 gains bit 2.
    t.collideWith[a] |= bit(b);
    t.collideWith[b] |= bit(a);
  } else {
    t.collideWith[a] &= ~bit(b);
    t.collideWith[b] &= ~bit(a);
  }
  ++t.revision;
}

bool Layers::collides(int a, int b) {
  if (!inRange(a) || !inRange(b)) return false;
  return (table().collideWith[a] & bit(b)) != 0;
}

std::uint32_t Layers::revision() {
  return table().revision;
}

}  // namespace engine
