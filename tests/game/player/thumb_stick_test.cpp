/*
 * Tests the floating thumb stick with screen positions passed in directly. The fixture builds a
 * canvas with a touch area, a background and a handle, and hands the last two to the stick before
 * the first frame. A finger going down shows the stick, centres it there and sets its horizontal
 * limits, which later drags are clamped to. The finger that took the stick owns it until that same
 * finger lifts.
 */
#include "game/player/thumb_stick.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/engine_test.hpp"

namespace {

// The background is 200 wide, so the dead zone is 10 pixels either side of its centre.
class ThumbStickTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject& canvas = scene().create("Canvas");
    canvas.add<engine::UiRect>().fillParent();
    canvas.add<engine::UiCanvas>();
    engine::GameObject& area = scene().create("Area", &canvas.transform());
    area.add<engine::UiRect>().fillParent();
    area.add<engine::UiImage>();
    engine::GameObject& bg = scene().create("Background", &area.transform());
    auto& bgRect = bg.add<engine::UiRect>();
    bgRect.size = {200.0f, 200.0f};
    engine::GameObject& knob = scene().create("Handle", &bg.transform());
    auto& knobRect = knob.add<engine::UiRect>();
    knobRect.size = {60.0f, 60.0f};
    stick = &area.add<Battle::ThumbStick>();
    stick->backGround = &bgRect;
    stick->handle = &knobRect;
    // Rect sizes are in canvas units but pointers and limits are in screen pixels, so expected
    // distances are multiplied by this factor.
    scale = canvas.get<engine::UiCanvas>()->scaleFactor();
    step();
  }

  // The screen rect is anchored at a corner, so half its size is added to get the point compared
  // with the finger.
  glm::vec2 handleCentre() const {
    const engine::ScreenRect r = stick->handle->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  Battle::ThumbStick* stick = nullptr;
  float scale = 1.0f;
};

TEST_F(ThumbStickTest, ItStartsHiddenAndCentredWithItsLimits) {
  EXPECT_EQ(stick->pointerID, Battle::ThumbStick::kNoPointer);
  EXPECT_FALSE(stick->backGround->gameObject().activeSelf());
  EXPECT_EQ(stick->direction, glm::vec2(0.0f));
  // The limits span the width of the background, 200 units, once scaled.
  EXPECT_NEAR(stick->maxX - stick->minX, 200.0f * scale, 1e-3f);
}

TEST_F(ThumbStickTest, TheFingerMovesTheStickAndTheHandleReadsAUnitPushOutsideTheDeadZone) {
  const glm::vec2 down(500.0f, 300.0f);
  stick->pointerDown({.id = 3, .position = down});
  EXPECT_EQ(stick->pointerID, 3);
  EXPECT_TRUE(stick->backGround->gameObject().activeSelf());
  EXPECT_NEAR(stick->centre.x, 500.0f, 1e-3f);
  EXPECT_NEAR(stick->centre.y, 300.0f, 1e-3f);
  const float half = 100.0f * scale;
  EXPECT_NEAR(stick->minX, 500.0f - half, 1e-3f);
  EXPECT_NEAR(stick->maxX, 500.0f + half, 1e-3f);

  struct Case {
    glm::vec2 finger;
    glm::vec2 direction;
    float handleX;
  };
  // With the centre at 500, a finger at 505 is within the dead zone and leaves the handle centred.
  // 560 gives a full push of 1, not a partial one, and 2000 is clamped to the right limit.
  for (const Case& c :
       {Case{{505.0f, 350.0f}, {0.0f, 0.0f}, 500.0f}, Case{{560.0f, 380.0f}, {1.0f, 0.0f}, 560.0f},
        Case{{2000.0f, 300.0f}, {1.0f, 0.0f}, 500.0f + half},
        Case{{420.0f, 100.0f}, {-1.0f, 0.0f}, 420.0f}}) {
    SCOPED_TRACE(c.finger.x);
    stick->Drag(c.finger);
    EXPECT_EQ(stick->direction, c.direction);
    EXPECT_NEAR(handleCentre().x, c.handleX, 1e-2f);
    // The handle slides sideways only, whatever the height of the finger.
    EXPECT_NEAR(handleCentre().y, 300.0f, 1e-2f);
  }

  // Lifting a finger that does not own the stick must not release it.
  stick->pointerUp({.id = 4, .position = down});  // another finger
  EXPECT_EQ(stick->pointerID, 3);
  stick->pointerUp({.id = 3, .position = down});
  EXPECT_EQ(stick->pointerID, Battle::ThumbStick::kNoPointer);
  EXPECT_EQ(stick->direction, glm::vec2(0.0f));
  EXPECT_FALSE(stick->backGround->gameObject().activeSelf());
}

}  // namespace
