#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_pointer_events.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

using engine::UiLayout;
using testing_support::EngineTest;

class UiLayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1920, 1080);
  }
};

TEST_F(UiLayoutTest, BuildsATreeOfRectsWithTheirWidgets) {
  const auto layout = testing_support::parseJson(R"({
    "name": "Screen", "canvas": {"match": 0, "sortOrder": 3},
    "children": [
      {"name": "Bar", "anchors": [0, 1, 0.5, 1], "pivot": [0, 1], "size": [0, 40],
       "offset": [10, -10],
       "image": {"color": "#FF0000", "colorAlpha": 0.5, "fill": "horizontal", "fillAmount": 0.7}},
      {"name": "Jump", "anchor": [1, 0], "size": [120, 120], "scale": [2, 2],
       "button": {"interactable": false}, "image": {"catchesPointer": true},
       "children": [{"name": "Label", "text": {"text": "JUMP", "key": "txt_jump", "fontSize": 30,
                                           "align": "left"}}]},
      {"name": "Zone", "active": false, "pointerEvents": true, "image": {"colorAlpha": 0}}
    ]})");
  engine::GameObject* root = UiLayout::build(scene(), nullptr, layout, "test");
  ASSERT_NE(root, nullptr);
  auto* canvas = root->get<engine::UiCanvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->match, 0.0f);
  EXPECT_EQ(canvas->sortOrder, 3);

  engine::Transform* bar = root->transform().find("Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->gameObject().get<engine::UiRect>()->screenRect(),
            (engine::ScreenRect{10, 1030, 960, 40}));
  auto* image = bar->gameObject().get<engine::UiImage>();
  EXPECT_EQ(image->fill, engine::UiImage::Fill::Horizontal);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.7f);
  EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 0.5f}));

  engine::Transform* jump = root->transform().find("Jump");
  ASSERT_NE(jump, nullptr);
  EXPECT_FALSE(jump->gameObject().get<engine::UiButton>()->interactable);
  EXPECT_EQ(jump->localScale, glm::vec3(2, 2, 1));
  auto* label = root->transform().find("Jump/Label")->gameObject().get<engine::UiText>();
  EXPECT_EQ(label->text, "JUMP");
  EXPECT_EQ(label->textKey, "txt_jump");
  EXPECT_EQ(label->align, engine::UiTextAlign::Left);

  engine::Transform* zone = root->transform().find("Zone");
  ASSERT_NE(zone, nullptr);
  EXPECT_FALSE(zone->gameObject().activeSelf());
  EXPECT_NE(zone->gameObject().get<engine::UiPointerEvents>(), nullptr);
}

TEST_F(UiLayoutTest, AWrongFieldIsLoggedAndTheRestIsStillBuilt) {
  const auto layout = testing_support::parseJson(R"({
    "name": "Screen",
    "children": [
      {"name": "A", "size": "big", "image": {"color": "red", "fill": "spiral"}},
      42,
      {"name": "B", "anchors": [0, 0, 1]}
    ]})");
  engine::GameObject* root = UiLayout::build(scene(), nullptr, layout, "broken.json");
  ASSERT_NE(root, nullptr);
  engine::Transform* a = root->transform().find("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->gameObject().get<engine::UiRect>()->size, glm::vec2(100, 100));
  EXPECT_EQ(a->gameObject().get<engine::UiImage>()->fill, engine::UiImage::Fill::Whole);
  EXPECT_NE(root->transform().find("B"), nullptr);
  // Each with the file, the node's path and the field, and the default taken.
  EXPECT_TRUE(engine::Log::contains(
      "content broken.json:Screen/A: \"size\" should be [x, y]; the default [100, 100] is taken"));
  EXPECT_TRUE(engine::Log::contains(
      "content broken.json:Screen/A/image: \"color\" should be a colour \"#RRGGBB\"; the "
      "default #ffffff is taken"));
  EXPECT_TRUE(engine::Log::contains(
      "content broken.json:Screen/A/image: \"fill\" should be whole, horizontal, vertical or "
      "radial; the default whole is taken"));
  EXPECT_TRUE(engine::Log::contains("content broken.json:Screen/children[1] should be an object"));
  EXPECT_TRUE(
      engine::Log::contains("content broken.json:Screen/B: \"anchors\" should be four numbers"));
}

TEST_F(UiLayoutTest, AMissingOrMalformedFileIsLoggedAndBuildsNothing) {
  const auto broken = dataPath() / "broken.json";
  // The text breaks off after the colon and cannot be parsed. The temporary stream closes at the
  // end of this statement, so the file is complete on disk before it is read.
  std::ofstream(broken) << "{ \"name\": ";
  // Counted before the three failing calls, so an object left behind by any of them would show at
  // the end.
  const std::size_t before = scene().objectCount();
  EXPECT_EQ(UiLayout::buildFromFile(scene(), nullptr, broken), nullptr);
  EXPECT_TRUE(engine::Log::contains("broken.json is not valid JSON"));
  EXPECT_EQ(UiLayout::buildFromFile(scene(), nullptr, dataPath() / "absent.json"), nullptr);
  EXPECT_TRUE(engine::Log::contains("absent.json not found"));
  // This is valid JSON, but the root has to be an object, so an array builds nothing.
  EXPECT_EQ(UiLayout::build(scene(), nullptr, nlohmann::json::array()), nullptr);
  EXPECT_EQ(scene().objectCount(), before);
}

}  // namespace
