/*
 * Feeds made-up keys, pointer moves and text into Input and checks what a frame then sees.
 * Injected events wait in a queue until step() applies them; from then on held, pressed, released,
 * touches and typed text describe that one frame. Edges and text vanish with the next step, while
 * held keys and fingers stay until their release. The tests therefore alternate between injecting,
 * stepping and reading. Input is reached through static calls, so the last test checks that a new
 * engine starts with none of the old state.
 */
#include "engine/input/input.hpp"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::Input;
using engine::Key;
using testing_support::EngineTest;

class InputTest : public EngineTest {};

// One row of the key table: what happens before a frame, then what that frame must report.
struct KeyFrame {
  std::function<void()> injectBefore;  // between the previous frame and this one
  bool held, pressed, released;
};

TEST_F(InputTest, KeyEdgesLastOneFrameAndHoldLastsUntilRelease) {
  auto down = [] { Input::injectKeyDown(Key::Space); };
  auto up = [] { Input::injectKeyUp(Key::Space); };
  auto tap = [] {
    Input::injectKeyDown(Key::Space);
    Input::injectKeyUp(Key::Space);
  };
  auto nothing = [] {};
  const KeyFrame frames[] = {
      {nothing, false, false, false}, {down, true, true, false}, {nothing, true, false, false},
      {down, true, false, false},  // auto-repeat while held is not a new press
      {nothing, true, false, false},  {up, false, false, true},  {nothing, false, false, false},
      {up, false, false, false},  // an up without a down is nothing
      {tap, false, true, true},   // down and up between two frames: both edges, not held
      {nothing, false, false, false},
  };
  int n = 0;
  for (const auto& f : frames) {
    SCOPED_TRACE("frame " + std::to_string(n++));
    f.injectBefore();
    // Nothing injected shows before the frame that follows it.
    if (n > 1) {
      // n was already raised for this row, so n - 2 is the row before it: at index 3, n is 4 and
      // frames[2] is read. What was injected must not have changed that answer yet.
      EXPECT_EQ(Input::held(Key::Space), frames[n - 2].held);
    }
    step();
    EXPECT_EQ(Input::held(Key::Space), f.held);
    EXPECT_EQ(Input::pressed(Key::Space), f.pressed);
    EXPECT_EQ(Input::released(Key::Space), f.released);
    // A key nobody touches, to catch events that reach the wrong key.
    EXPECT_FALSE(Input::held(Key::R));
  }
}

// Keys held together and the value each axis then gives. Opposite keys cancel to 0, and two keys
// for the same direction still give 1 or -1, not 2.
struct AxisCase {
  std::vector<Key> held;
  float horizontal;
  float vertical;
};

TEST_F(InputTest, AxesReadTheArrowsAndLetters) {
  const AxisCase cases[] = {
      {{}, 0, 0},
      {{Key::Right}, 1, 0},
      {{Key::D}, 1, 0},
      {{Key::Left}, -1, 0},
      {{Key::A}, -1, 0},
      {{Key::Left, Key::Right}, 0, 0},
      {{Key::A, Key::Left}, -1, 0},
      {{Key::Up, Key::D}, 1, 1},
      {{Key::S}, 0, -1},
  };
  for (const auto& c : cases) {
    for (Key k : c.held) Input::injectKeyDown(k);
    step();
    EXPECT_EQ(Input::axis("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::axis("Vertical"), c.vertical);
    // Released and stepped before the next row; otherwise its keys would add to those still held
    // from this one.
    for (Key k : c.held) Input::injectKeyUp(k);
    step();
  }
  EXPECT_EQ(Input::axis("Horizontal"), 0.0f);
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsLoggedOnce) {
  EXPECT_EQ(Input::axis("Jump"), 0.0f);
  EXPECT_EQ(Input::axis("Jump"), 0.0f);
  // Two reads, one line: code that asks for a missing axis every frame must not flood the log.
  EXPECT_EQ(engine::Log::count("unknown axis \"Jump\""), 1u);
}

TEST_F(InputTest, PointerIsFingerZeroWithFrameEdges) {
  Input::injectPointerMove({10, 20});
  step();
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(10, 20));
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_TRUE(Input::touches().empty());  // a hovering mouse is not a touch

  Input::injectPointerDown({100, 200});
  // Still false, because the press only waits in the queue until the step.
  EXPECT_FALSE(Input::pointerDown());
  step();
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerHeld());
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].id, 0);
  EXPECT_EQ(Input::touches()[0].phase, engine::Touch::Phase::Began);

  Input::injectPointerMove({130, 190});
  step();
  EXPECT_FALSE(Input::pointerDown());
  ASSERT_NE(Input::touch(0), nullptr);
  EXPECT_EQ(Input::touch(0)->phase, engine::Touch::Phase::Moved);
  // The delta is measured from the previous frame's position: 130 - 100 = 30 and 190 - 200 = -10.
  EXPECT_EQ(Input::touch(0)->delta, glm::vec2(30, -10));
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(130, 190));

  // A step with nothing injected: the finger stays in the list, but its delta falls back to zero
  // instead of repeating the last move.
  step();
  EXPECT_EQ(Input::touch(0)->phase, engine::Touch::Phase::Stationary);
  EXPECT_EQ(Input::touch(0)->delta, glm::vec2(0, 0));

  Input::injectPointerUp({131, 190});
  step();
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
  // The touch stays listed for the frame in which it ends, so code reading touches can see the
  // Ended phase. The next step removes it.
  ASSERT_NE(Input::touch(0), nullptr);
  EXPECT_EQ(Input::touch(0)->phase, engine::Touch::Phase::Ended);

  step();
  EXPECT_FALSE(Input::pointerUp());
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, AQuickTapShowsBothEdgesInOneFrame) {
  Input::injectPointerDown({5, 5});
  Input::injectPointerUp({5, 5});
  step();
  // Both edges show although the finger was never held at a frame's end; reading only the final
  // state would lose the tap.
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
  step();
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, SeveralFingersAreTrackedById) {
  Input::injectPointerDown({10, 10}, 0);
  // Ids need not be consecutive: 3 is the finger's id, not its place in the list.
  Input::injectPointerDown({500, 10}, 3);
  step();
  ASSERT_EQ(Input::touches().size(), 2u);
  Input::injectPointerUp({500, 10}, 3);
  step();
  EXPECT_TRUE(Input::touch(3)->ended);
  EXPECT_TRUE(Input::pointerHeld());  // finger 0 is still down
  step();
  EXPECT_EQ(Input::touch(3), nullptr);
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].id, 0);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  Input::injectText("Ab");
  Input::injectText("ç");
  step();
  // Pieces typed within one frame are joined in the order they came.
  EXPECT_EQ(Input::textTyped(), "Abç");
  step();
  EXPECT_EQ(Input::textTyped(), "");
}

TEST_F(InputTest, NothingCarriesOverToTheNextEngine) {
  Input::injectKeyDown(Key::LeftShift);
  Input::injectPointerDown({1, 1});
  step();
  ASSERT_TRUE(Input::held(Key::LeftShift));
  // The old engine leaves two kinds of state behind: keys and a pointer already applied, and this
  // press still in the queue. Both have to go.
  Input::injectKeyDown(Key::F);  // still queued when the engine goes
  restartEngine();
  step();
  EXPECT_FALSE(Input::held(Key::LeftShift));
  EXPECT_FALSE(Input::pressed(Key::F));
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(0, 0));
}

}  // namespace
