/*
 * Checks where a rect ends up on the screen from its anchors, pivot, size, offset and scale, and
 * which canvas it belongs to. The tests hang children under a panel whose place is known and
 * compare whole rectangles. The screen has the reference size, so the canvas scale is 1 and the
 * expected numbers follow from the panel alone. Rects and canvases are read right after a change,
 * with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::ScreenRect;
using testing_support::EngineTest;

class UiRectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1920, 1080);
    auto& canvasObject = scene().create("canvas");
    canvasObject.add<engine::UiCanvas>();
    // A parent panel of 800 x 400 whose bottom-left corner is at (100, 200).
    auto& panelObject = scene().create("panel", &canvasObject.transform());
    // With this corner and size the panel reaches from (100, 200) to (900, 600); the expected
    // numbers below start from these edges.
    panel = &panelObject.add<engine::UiRect>();
    panel->anchorLow = panel->anchorHigh = {0.0f, 0.0f};
    panel->pivot = {0.0f, 0.0f};
    panel->size = {800.0f, 400.0f};
    panel->setOffset({100.0f, 200.0f});
  }

  engine::UiRect& child() {
    return scene().create("child", &panel->transform()).add<engine::UiRect>();
  }

  engine::UiRect* panel = nullptr;
};

struct LayoutCase {
  const char* what;
  // Anchors and pivot are shares from 0 to 1, size and offset are in canvas units. The size is
  // added to the span between the anchors, so it is the full size only where both anchors meet in
  // a point.
  glm::vec2 anchorLow, anchorHigh, pivot, size, offset;
  ScreenRect expected;
};

TEST_F(UiRectTest, AnchorsPivotSizeAndOffsetPlaceTheRectInItsParent) {
  // For the top-right corner the pivot lands at (900 - 10, 600 - 10) = (890, 590), and taking off
  // 100 x 50 gives (790, 540). For the margin case the width is 800 - 40 = 760, centred on x 500,
  // so it starts at 120.
  const LayoutCase cases[] = {
      {"centred point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {0, 0},
       {450, 375, 100, 50}},
      {"top-right corner, pivot there",
       {1, 1},
       {1, 1},
       {1, 1},
       {100, 50},
       {-10, -10},
       {790, 540, 100, 50}},
      {"stretched over the parent",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {100, 200, 800, 400}},
      {"stretched with a 20 unit margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-40, -40},
       {0, 0},
       {120, 220, 760, 360}},
      {"left half, pivot bottom-left, moved up",
       {0, 0},
       {0.5f, 1},
       {0, 0},
       {0, 0},
       {0, 30},
       {100, 230, 400, 400}},
      {"bottom strip 60 high", {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 0}, {100, 200, 800, 60}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new child; the earlier ones stay under the panel but do not push it aside.
    engine::UiRect& r = child();
    r.anchorLow = c.anchorLow;
    r.anchorHigh = c.anchorHigh;
    r.pivot = c.pivot;
    r.size = c.size;
    r.setOffset(c.offset);
    EXPECT_EQ(r.screenRect(), c.expected);
  }
}

TEST_F(UiRectTest, ScaleShrinksAboutThePivotAndCarriesToChildren) {
  panel->transform().localScale = {0.5f, 0.5f, 1.0f};
  // The panel's pivot is its bottom-left corner, which stays put.
  EXPECT_EQ(panel->screenRect(), (ScreenRect{100, 200, 400, 200}));
  engine::UiRect& r = child();
  r.anchorLow = r.anchorHigh = {1.0f, 1.0f};
  r.pivot = {1.0f, 1.0f};
  r.size = {100.0f, 50.0f};
  r.setOffset({-10.0f, -10.0f});
  // The scaled panel has its top-right corner at (500, 400). The child's offset shrinks to -5 and
  // its size to 50 x 25, so it starts at (495 - 50, 395 - 25) = (445, 370).
  EXPECT_EQ(r.screenRect(), (ScreenRect{445, 370, 50, 25}));
}

TEST_F(UiRectTest, OffsetIsTheLocalPositionAndCanTargetACanvasPoint) {
  engine::UiRect& r = child();
  r.transform().localPosition = {5.0f, 6.0f, 0.0f};
  EXPECT_EQ(r.offset(), glm::vec2(5.0f, 6.0f));
  // The point is given in canvas units, not relative to the panel. The result replaces the (5, 6)
  // set above, and the child's centre must land on the point.
  r.setOffset(r.offsetForCanvasPoint({300.0f, 250.0f}));
  const ScreenRect placed = r.canvasRect();
  EXPECT_FLOAT_EQ(placed.x + placed.width * 0.5f, 300.0f);
  EXPECT_FLOAT_EQ(placed.y + placed.height * 0.5f, 250.0f);
}

TEST_F(UiRectTest, ItsCanvasIsFoundAgainWhenTheTreeAboveItChanges) {
  engine::UiRect& r = child();
  auto& otherObject = scene().create("other canvas");
  auto& other = otherObject.add<engine::UiCanvas>();
  // Asked once before the tree changes, so an answer remembered from here would show up as stale
  // below.
  engine::UiCanvas* first = r.canvas();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first, &other);

  panel->transform().setParent(&otherObject.transform(), false);
  EXPECT_EQ(r.canvas(), &other);

  // A canvas added on the way up, then taken away again.
  auto& inner = panel->gameObject().add<engine::UiCanvas>();
  EXPECT_EQ(r.canvas(), &inner);
  // Only the canvas component goes; the panel object stays, and the search passes through it to
  // the next canvas above.
  scene().destroy(inner);
  EXPECT_EQ(r.canvas(), &other);

  // Without a parent there is no canvas above, so the result is null and callers must expect that.
  r.transform().setParent(nullptr, false);
  EXPECT_EQ(r.canvas(), nullptr);
}

TEST_F(UiRectTest, ARectOutsideACanvasHasNoArea) {
  auto& loose = scene().create("loose").add<engine::UiRect>();
  // Filling the parent has nothing to measure against here; the rect comes out as all zeros.
  loose.fillParent();
  EXPECT_EQ(loose.canvas(), nullptr);
  EXPECT_EQ(loose.screenRect(), (ScreenRect{0, 0, 0, 0}));
}

}  // namespace
