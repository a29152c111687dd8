#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_tree.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::ScreenRect;
using testing_support::EngineTest;

class UiTreeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1280, 720);
  }

  engine::UiRect& rect(const std::string& name, engine::Transform* parent, glm::vec2 low,
                       glm::vec2 high, glm::vec2 size, glm::vec2 offset, glm::vec2 scale = {1, 1}) {
    auto& r = scene().create(name, parent).add<engine::UiRect>();
    r.anchorLow = low;
    r.anchorHigh = high;
    r.pivot = {0.25f, 0.75f};
    r.size = size;
    r.setOffset(offset);
    r.transform().localScale = glm::vec3(scale, 1.0f);
    return r;
  }
};

// The walk places every rectangle on the way down; each rectangle also finds its place by
// looking up its parents. Both must agree on every kind of parent.
TEST_F(UiTreeTest, TheWalkDownPlacesEachRectAsItsOwnLookupDoes) {
  auto& rootObject = scene().create("root");
  auto& root = rootObject.add<engine::UiCanvas>();
  root.match = 0.5f;
  rootObject.add<engine::UiRect>().size = {10.0f, 10.0f};  // ignored: a canvas is the screen
  engine::Transform* top = &rootObject.transform();

  auto& panel = rect("panel", top, {0.1f, 0.2f}, {0.9f, 0.8f}, {-20, 10}, {15, -5}, {0.5f, 2.0f});
  auto& mirrored = rect("mirrored", &panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60},
                        {30, 40}, {-1.0f, 1.0f});
  rect("in mirrored", &mirrored.transform(), {0, 0}, {1, 1}, {0, 0}, {5, 5});
  auto& off = rect("disabled", &panel.transform(), {0, 0}, {0.5f, 1}, {40, 0}, {0, 0});
  off.setEnabled(false);
  rect("under disabled", &off.transform(), {0, 0}, {1, 1}, {-10, -10}, {2, 3});
  // No rectangle here: its children are placed in the whole canvas.
  auto& bare = scene().create("bare", &panel.transform());
  rect("under bare", &bare.transform(), {1, 1}, {1, 1}, {50, 50}, {-60, -70});
  // A canvas inside the tree, for a reference size of its own.
  auto& innerObject = scene().create("inner", &panel.transform());
  auto& inner = innerObject.add<engine::UiCanvas>();
  inner.referenceSize = {800.0f, 600.0f};
  innerObject.add<engine::UiRect>();
  auto& innerChild = rect("in inner", &innerObject.transform(), {0, 0}, {1, 0.5f}, {0, 20}, {8, 8});
  auto& hidden = rect("hidden", top, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  hidden.gameObject().setActive(false);

  std::vector<std::string> visited;
  engine::UiTree::visitPlaced(
      root, [&](engine::GameObject& object, const engine::UiRect& r, const ScreenRect& screen) {
        SCOPED_TRACE(object.name());
        visited.push_back(object.name());
        EXPECT_EQ(object.get<engine::UiRect>(), &r);
        EXPECT_EQ(screen, r.screenRect());
      });
  EXPECT_EQ(visited,
            (std::vector<std::string>{"root", "panel", "mirrored", "in mirrored", "under disabled",
                                      "under bare", "inner", "in inner"}));
  EXPECT_EQ(innerChild.canvas(), &inner);
  EXPECT_EQ(panel.canvas(), &root);
}

}  // namespace
