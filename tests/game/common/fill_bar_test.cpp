/*
 * Drives a bar made of two images and a lives text: the front fill jumps to a new value, while the
 * one behind it waits and then closes the gap frame by frame. An animated start instead raises the
 * fill over a second. The tests advance time between calls to catch the bar before, during and
 * after each of these phases.
 */
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/fill_bar.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

class FillBarTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& root = scene().create("bar");
    root.add<engine::UiRect>();
    bar = &root.add<Battle::FillBar>();
    // The wait before the follower moves; the first test checks at 0.45 s and again past 0.55 s.
    bar->shrinkTime = 0.5f;
    auto image = [&](const char* name) {
      auto& o = scene().create(name, &root.transform());
      o.add<engine::UiRect>();
      auto& img = o.add<engine::UiImage>();
      img.fill = engine::UiImage::Fill::Horizontal;
      return &img;
    };
    bar->shrinkBar = image("Shrink");
    bar->fillbar = image("Fill");
    auto& lives = scene().create("Lives", &root.transform());
    lives.add<engine::UiRect>();
    bar->lifeCountTxt = &lives.add<engine::UiText>();
  }

  Battle::FillBar* bar = nullptr;
};

TEST_F(FillBarTest, TheFollowerWaitsThenClosesATenthOfTheGapEachFrame) {
  bar->InitializeBar(false);
  EXPECT_FLOAT_EQ(bar->fillbar->fillAmount, 1.0f);
  EXPECT_FLOAT_EQ(bar->shrinkBar->fillAmount, 1.0f);
  bar->UpdateFillBar(0.4f);
  EXPECT_FLOAT_EQ(bar->fillbar->fillAmount, 0.4f);
  run(0.45);  // still waiting
  EXPECT_FLOAT_EQ(bar->shrinkBar->fillAmount, 1.0f);
  run(0.1);  // the wait is over
  // Read in the middle of the closing, then compared one frame later. From 1.0 towards 0.4, the
  // first frames would give 0.94 and then 0.886.
  const float before = bar->shrinkBar->fillAmount;
  step();
  EXPECT_NEAR(bar->shrinkBar->fillAmount, before + (0.4f - before) * 0.1f, 1e-5f);
  run(2.0);
  // Closing a tenth of what remains approaches the target without quite landing on it, hence the
  // wide tolerance.
  EXPECT_NEAR(bar->shrinkBar->fillAmount, 0.4f, 1e-3f);
}

TEST_F(FillBarTest, AnAnimatedStartFillsOverOneSecondAndAnUpdateMeanwhileWins) {
  bar->Deactive();
  EXPECT_FALSE(bar->gameObject().activeSelf());
  bar->InitializeBar(true);
  EXPECT_TRUE(bar->gameObject().activeSelf());
  step();
  // One frame into a fill of one second the bar must still be low; a jump straight to full would
  // fail here.
  EXPECT_LT(bar->fillbar->fillAmount, 0.5f);
  run(1.1);
  EXPECT_FLOAT_EQ(bar->fillbar->fillAmount, 1.0f);

  bar->InitializeBar(true);
  run(0.3);
  bar->UpdateFillBar(0.25f);  // a hit during the fill-up
  // Runs past the moment when the fill-up would have ended, so a fill-up still alive would have
  // pushed the bar back above 0.25.
  run(1.0);
  EXPECT_FLOAT_EQ(bar->fillbar->fillAmount, 0.25f);
}

TEST_F(FillBarTest, LivesAreWrittenAsDecimalText) {
  // The first element fixes the type of the list, which lets the others be plain braces. Zero and
  // negative counts are written as they are, not clamped or hidden.
  for (const auto& [lives, text] : {std::pair{3, "3"}, {0, "0"}, {12, "12"}, {-1, "-1"}}) {
    SCOPED_TRACE(lives);
    bar->UpdateLife(lives);
    EXPECT_EQ(bar->lifeCountTxt->text, text);
  }
  // A bar without a lives text writes nowhere, and the fill still works.
  engine::UiText* detached = bar->lifeCountTxt;
  bar->lifeCountTxt = nullptr;
  bar->UpdateLife(2);
  bar->UpdateFillBar(0.5f);
  // Still the text from the loop's last round, so the call with 2 did not reach it.
  EXPECT_EQ(detached->text, "-1");
  EXPECT_FLOAT_EQ(bar->fillbar->fillAmount, 0.5f);
}

}  // namespace
