#include "sdk/core/ui/refresh_layout_group.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_grid_layout.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::RefreshLayoutGroup;

class RefreshLayoutGroupTest : public testing_support::EngineTest {
 protected:
  // A grid of 100 x 100 cells shown with two cells, the second of which is then moved and
  // resized by something else before the refresh is due.
  engine::UiRect& gridWithDisplacedCell(bool refreshOnActivate) {
    engine::GameObject& canvas = scene().create("ui");
    canvas.add<engine::UiCanvas>();
    engine::GameObject& holder = scene().create("Grid", &canvas.transform(), false);
    holder.add<engine::UiRect>().size = {400, 400};
    holder.add<engine::UiGridLayout>().columns = 4;
    scene().create("First", &holder.transform()).add<engine::UiRect>();
    auto& second = scene().create("Second", &holder.transform()).add<engine::UiRect>();
    auto& refresh = holder.add<RefreshLayoutGroup>();
    refresh.refreshOnActivate = refreshOnActivate;
    refresh.delay = 0.5f;
    holder.setActive(true);
    second.size = {10, 10};
    second.setOffset({0, 0});
    return second;
  }
};

TEST_F(RefreshLayoutGroupTest, TheGroupIsLaidOutAgainAfterTheDelay) {
  engine::UiRect& late = gridWithDisplacedCell(true);
  run(0.45);
  EXPECT_EQ(late.size, glm::vec2(10, 10));
  run(0.1);
  EXPECT_EQ(late.size, glm::vec2(100, 100));
  EXPECT_EQ(late.offset(), glm::vec2(100, 0));
}

TEST_F(RefreshLayoutGroupTest, WithoutRefreshOnActivateNothingMoves) {
  engine::UiRect& late = gridWithDisplacedCell(false);
  run(1.0);
  EXPECT_EQ(late.size, glm::vec2(10, 10));
}

}  // namespace
