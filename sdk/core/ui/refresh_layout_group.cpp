#include "sdk/core/ui/refresh_layout_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_grid_layout.hpp"

namespace rodove::sdk {

void RefreshLayoutGroup::awake() {
  if (!group) group = get<engine::UiGridLayout>();
}

void RefreshLayoutGroup::onEnable() {
  if (refreshOnActivate) startRoutine(Refresh(delay));
}

engine::Routine RefreshLayoutGroup::Refresh(float wait) {
  co_await engine::waitSeconds(wait);
  // The grid measures and places its cells in one pass.
  if (group) group->rebuild();
}

}  // namespace rodove::sdk
