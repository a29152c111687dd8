#include "engine/render/damage_numbers.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/draw_list.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::DamageNumbers;

class DamageNumbersTest : public testing_support::EngineTest {
 protected:
  // Creates the component on first use and returns the same one for the rest of the test. In
  // numbers().numbers() the first call is this helper and the second is the component's list of
  // live numbers.
  DamageNumbers& numbers() {
    if (!numbers_) numbers_ = &scene().create("DamageNumbers").add<DamageNumbers>();
    return *numbers_;
  }
  // Not owned: the object it belongs to is created in the scene.
  DamageNumbers* numbers_ = nullptr;
};

TEST_F(DamageNumbersTest, ANumberRisesFadesAndGoesAway) {
  const engine::DamageNumberStyle& style = *numbers().style("default");
  numbers().spawn("25", {3, 4, 0});
  ASSERT_EQ(numbers().numbers().size(), 1u);
  const auto first = numbers().positionOf(numbers().numbers()[0]);
  EXPECT_FLOAT_EQ(first.x, 3.0f);
  EXPECT_FLOAT_EQ(first.y, 4.0f);
  EXPECT_FLOAT_EQ(numbers().colorOf(numbers().numbers()[0]).a, style.color.a);

  float lastY = first.y;
  float lastAlpha = style.color.a;
  // One frame less than the whole frames in the lifetime, so the number is still alive at each
  // check in the loop.
  const int frames = static_cast<int>(style.lifetime / kFrame) - 1;
  for (int i = 0; i < frames; ++i) {
    step();
    ASSERT_EQ(numbers().numbers().size(), 1u) << "frame " << i;
    const auto& n = numbers().numbers()[0];
    const float y = numbers().positionOf(n).y;
    const float alpha = numbers().colorOf(n).a;
    // Height must grow every frame, but alpha may hold still for a while, since a style can fade
    // over just a part of the lifetime.
    EXPECT_GT(y, lastY);
    EXPECT_LE(alpha, lastAlpha);
    EXPECT_FLOAT_EQ(numbers().positionOf(n).x, 3.0f);
    lastY = y;
    lastAlpha = alpha;
  }
  EXPECT_GT(lastY, 4.0f + style.rise * 0.9f);
  EXPECT_LE(lastY, 4.0f + style.rise);
  EXPECT_LT(lastAlpha, 0.2f);
  // Two more frames make one more than the whole frames in the lifetime, which is past its end
  // even when the division was rounded down.
  run(2 * kFrame);
  EXPECT_TRUE(numbers().numbers().empty());
}

TEST_F(DamageNumbersTest, StylesSetLookAndLifetime) {
  engine::DamageNumberStyle big;
  big.color = engine::Color{1, 0, 0, 1};
  big.height = 1.2f;
  big.lifetime = 2.0f;
  big.rise = 3.0f;
  // No part of the lifetime is spent fading, so alpha stays at 1 while the number lives.
  big.fadeFraction = 0.0f;
  numbers().setStyle("critical", big);
  numbers().spawn("99", {0, 0, 0}, "critical");
  numbers().spawn("5", {0, 0, 0});
  run(1.0);
  // After one second the number in the default style is gone and only the longer-lived one is
  // left.
  ASSERT_EQ(numbers().numbers().size(), 1u);
  const auto& n = numbers().numbers()[0];
  EXPECT_EQ(n.text, "99");
  EXPECT_FLOAT_EQ(numbers().colorOf(n).a, 1.0f);
  // At half its lifetime a steady rise would have covered 1.5 of 3. Being above that means it
  // rises faster at first.
  EXPECT_GT(numbers().positionOf(n).y, 1.5f);
  // 2.05 s in all, just past the lifetime of 2.
  run(1.05);
  EXPECT_TRUE(numbers().numbers().empty());
}

TEST_F(DamageNumbersTest, AnUnknownStyleFallsBackToDefault) {
  numbers().spawn("7", {0, 0, 0}, "sparkly");
  ASSERT_EQ(numbers().numbers().size(), 1u);
  // Compares pointers: the number refers to the default style itself, not to an equal one.
  EXPECT_EQ(numbers().numbers()[0].style, numbers().style("default"));
  EXPECT_TRUE(engine::Log::contains("no style named 'sparkly'"));
}

TEST_F(DamageNumbersTest, DrawsEachNumberAsWorldText) {
  numbers().spawn("25", {3, 4, 0});
  numbers().spawn("140", {-1, 0, 0});
  engine::DrawList list;
  numbers().draw(list);
  // One command per number, in the order they were spawned.
  ASSERT_EQ(list.commands().size(), 2u);
  const auto& c = list.commands()[0];
  EXPECT_EQ(c.kind, engine::DrawCommand::Kind::Text);
  EXPECT_EQ(c.text, "25");
  EXPECT_EQ(c.paint.space, engine::DrawSpace::World);
  EXPECT_FLOAT_EQ(c.textHeight, numbers().style("default")->height);
  EXPECT_EQ(list.commands()[1].text, "140");
}

TEST_F(DamageNumbersTest, NumbersOfOneOwnerSitSideBySideAndOthersStayPut) {
  // The box a number's text takes where it is drawn now.
  struct Box {
    float left, right, bottom, top;
  };
  auto box = [&](const DamageNumbers::Number& n) {
    const glm::vec2 at = numbers().positionOf(n);
    return Box{at.x - n.size.x * 0.5f, at.x + n.size.x * 0.5f, at.y - n.size.y * 0.5f,
               at.y + n.size.y * 0.5f};
  };
  struct Case {
    const char* name;
    int frameBetween;
    int secondOwner;
    bool sideBySide;
  };
  const float gap = DamageNumbers::kSideBySideGap * numbers().style("default")->height;
  for (const Case c : {Case{"together", 0, 7, true}, Case{"a frame apart", 1, 7, true},
                       Case{"another owner", 0, 8, false}, Case{"nobody's", 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    numbers().spawn("30", {2, 1, 0}, "default", 7);
    stepFrames(c.frameBetween);
    numbers().spawn("30", {2, 1, 0}, "default", c.secondOwner);
    ASSERT_EQ(numbers().numbers().size(), 2u);
    const Box first = box(numbers().numbers()[0]);
    const Box second = box(numbers().numbers()[1]);
    if (c.sideBySide) {
      EXPECT_GE(second.left - first.right, gap - 1e-4f);
      EXPECT_LT(second.left - first.right, gap + 0.05f);
      EXPECT_FLOAT_EQ(numbers().numbers()[1].origin.y, 1.0f);
    } else {
      EXPECT_FLOAT_EQ(numbers().numbers()[1].origin.x, 2.0f);
    }
    run(1.0);
    ASSERT_TRUE(numbers().numbers().empty());
  }
  // A third one goes past both.
  for (int i = 0; i < 3; ++i) numbers().spawn("30", {0, 0, 0}, "default", 7);
  const Box a = box(numbers().numbers()[0]);
  const Box b = box(numbers().numbers()[1]);
  const Box c = box(numbers().numbers()[2]);
  EXPECT_GT(b.left, a.right);
  EXPECT_GT(c.left, b.right);
}

// Age follows scaled time, so five seconds of frames at scale 0 leave it at 0.
TEST_F(DamageNumbersTest, TheyFreezeWithTheGameClock) {
  numbers().spawn("25", {0, 0, 0});
  engine::Time::setTimeScale(0.0f);
  run(5.0);
  ASSERT_EQ(numbers().numbers().size(), 1u);
  EXPECT_FLOAT_EQ(numbers().numbers()[0].age, 0.0f);
}

}  // namespace
