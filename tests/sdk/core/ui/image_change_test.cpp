#include "sdk/core/ui/image_change.hpp"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

using rodove::sdk::ImageChange;
using Sprite = std::shared_ptr<const engine::Image>;

Sprite makeSprite() {
  return engine::Image::decode(testing_support::kTwoPixelPng);
}

class ImageChangeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    first = makeSprite();
    second = makeSprite();
  }

  // A world object with a sprite renderer and the two sprites.
  ImageChange& worldObject(const char* name, engine::Transform* parent = nullptr) {
    engine::GameObject& object = scene().create(name, parent);
    object.add<engine::SpriteRenderer>();
    auto& change = object.add<ImageChange>();
    change.listSprite = {first, second};
    change.changeCallBack = [this](int index) { called.push_back(index); };
    return change;
  }

  Sprite first;
  Sprite second;
  std::vector<int> called;
};

TEST_F(ImageChangeTest, TheWorldPictureTakesTheSpriteAtTheIndexAndTheLastPastTheEnd) {
  struct Case {
    int index;
    int shown;  // -1: unchanged
  };
  const Case cases[] = {{1, 1}, {0, 0}, {5, 1}, {-1, 1}};
  ImageChange& change = worldObject("Sign");
  change.ChangeImage(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    called.clear();
    change.ChangeImage(c.index);
    EXPECT_EQ(change.spriteRenderer->sprite, c.shown == 0 ? first : second);
    EXPECT_EQ(called.size(), c.index < 0 ? 0u : 1u);
  }
  // With nothing listed nothing changes and nothing is called.
  change.listSprite.clear();
  called.clear();
  change.ChangeImage(0);
  change.ChangeImage(3);
  EXPECT_EQ(change.spriteRenderer->sprite, second);
  EXPECT_TRUE(called.empty());
}

TEST_F(ImageChangeTest, TheUiPictureShowsAListedSpriteHidesForAnEmptyEntryAndIgnoresTheRest) {
  engine::GameObject& canvas = scene().create("ui");
  canvas.add<engine::UiCanvas>();
  engine::GameObject& object = scene().create("Icon", &canvas.transform());
  auto& rect = object.add<engine::UiRect>();
  auto& image = object.add<engine::UiImage>();
  auto& change = object.add<ImageChange>();
  change.listSprite = {first, nullptr};
  change.changeCallBack = [this](int index) { called.push_back(index); };

  change.ChangeImageUI(0, true);
  EXPECT_EQ(image.sprite, first);
  EXPECT_TRUE(image.enabled());
  EXPECT_EQ(rect.size, glm::vec2(2.0f, 1.0f)) << "sized to the sprite";
  change.ChangeImageUI(1, false);
  EXPECT_FALSE(image.enabled());
  for (int outside : {2, -1}) {
    change.ChangeImageUI(outside, false);
  }
  EXPECT_EQ(called, std::vector<int>{0});
  change.listSprite.clear();
  change.ChangeImageUI(0, false);
  EXPECT_EQ(called, std::vector<int>{0});
}

TEST_F(ImageChangeTest, ChangesAndColoursReachTheDirectChildren) {
  ImageChange& parent = worldObject("Board");
  ImageChange& child = worldObject("Letter", &parent.transform());
  ImageChange& grandchild = worldObject("Dot", &child.transform());
  parent.ChangeAll(1, false);
  EXPECT_EQ(parent.spriteRenderer->sprite, second);
  EXPECT_EQ(child.spriteRenderer->sprite, second);
  EXPECT_EQ(grandchild.spriteRenderer->sprite, nullptr);

  parent.SetColorAll(engine::Color::hex(0xFF0000));
  EXPECT_EQ(child.spriteRenderer->color, engine::Color::hex(0xFF0000));
  EXPECT_EQ(grandchild.spriteRenderer->color, engine::Color::white());
  parent.SetDefautColor();
  EXPECT_EQ(parent.spriteRenderer->color, engine::Color::white());
  EXPECT_EQ(child.spriteRenderer->color, engine::Color::white());
}

TEST_F(ImageChangeTest, ABlinkSwitchesEveryThreeTenthsUntilStopped) {
  ImageChange& change = worldObject("Lamp");
  change.Fade();
  EXPECT_EQ(change.spriteRenderer->sprite, second);
  run(0.31);
  EXPECT_EQ(change.spriteRenderer->sprite, first);
  run(0.3);
  EXPECT_EQ(change.spriteRenderer->sprite, second);
  change.StopFade();
  run(1.0);
  EXPECT_EQ(change.spriteRenderer->sprite, second);
}

}  // namespace
