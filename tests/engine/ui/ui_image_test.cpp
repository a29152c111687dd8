#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_painter.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

using engine::ScreenRect;
using testing_support::EngineTest;

struct Recorder : engine::UiPainter {
  std::vector<ScreenRect> rects;
  std::vector<std::vector<glm::vec2>> polygons;
  std::vector<std::string> texts;
  std::vector<float> textHeights;

  void fillRect(const ScreenRect& r, engine::Color) override { rects.push_back(r); }
  void fillPolygon(std::span<const glm::vec2> corners, engine::Color) override {
    polygons.emplace_back(corners.begin(), corners.end());
  }
  void drawText(std::string_view text, const ScreenRect&, float height, engine::UiTextAlign,
                engine::Color) override {
    texts.emplace_back(text);
    textHeights.push_back(height);
  }
  void drawImage(const std::shared_ptr<const engine::Image>& image, const ScreenRect& r,
                 engine::Color) override {
    images.push_back(image);
    imageRects.push_back(r);
  }
  std::vector<std::shared_ptr<const engine::Image>> images;
  std::vector<ScreenRect> imageRects;
};

// Area of a polygon by the shoelace formula.
float area(const std::vector<glm::vec2>& p) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const glm::vec2& a = p[i];
    // The modulo joins the last corner back to the first; without that edge the sum would not be
    // an area.
    const glm::vec2& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  // The sign of the sum depends on the winding, so the absolute value lets corners come in either
  // order.
  return std::abs(twice) * 0.5f;
}

class UiImageTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1920, 1080);
    auto& canvasObject = scene().create("canvas");
    canvas = &canvasObject.add<engine::UiCanvas>();
    auto& o = scene().create("bar", &canvasObject.transform());
    auto& rect = o.add<engine::UiRect>();
    rect.anchorLow = rect.anchorHigh = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.size = {400.0f, 100.0f};
    // At 1920 x 1080 the canvas scale is 1, so the image covers x 100 to 500 and y 50 to 150 in
    // screen pixels too.
    rect.setOffset({100.0f, 50.0f});
    image = &o.add<engine::UiImage>();
  }

  engine::UiCanvas* canvas = nullptr;
  engine::UiImage* image = nullptr;
};

TEST_F(UiImageTest, ASpriteIsDrawnOverTheWholeRectangleAndGivesItsSize) {
  const std::shared_ptr<const engine::Image> sprite =
      engine::Image::decode(testing_support::kTwoPixelPng);
  ASSERT_NE(sprite, nullptr);
  image->fill = engine::UiImage::Fill::Horizontal;
  image->fillAmount = 0.5f;
  image->sprite = sprite;
  Recorder painter;
  image->paint(painter, {100, 50, 400, 100});
  EXPECT_TRUE(painter.rects.empty());
  ASSERT_EQ(painter.images.size(), 1u);
  EXPECT_EQ(painter.images[0], sprite);
  EXPECT_EQ(painter.imageRects[0], (ScreenRect{100, 50, 400, 100}));

  image->setNativeSize();
  EXPECT_EQ(image->get<engine::UiRect>()->size, glm::vec2(2.0f, 1.0f));
}

struct FillCase {
  engine::UiImage::Fill fill;
  float amount;
  ScreenRect expected;
};

TEST_F(UiImageTest, StraightFillsShowTheirShareFromTheLeftOrTheBottom) {
  // A share is taken of the full 400 x 100: 0.25 across leaves a width of 100, 0.5 upwards a
  // height of 50. Whole ignores the amount, so its 0.3 still gives the full rect.
  const FillCase cases[] = {
      {engine::UiImage::Fill::Whole, 0.3f, {100, 50, 400, 100}},
      {engine::UiImage::Fill::Horizontal, 0.25f, {100, 50, 100, 100}},
      {engine::UiImage::Fill::Horizontal, 1.7f, {100, 50, 400, 100}},  // clamped
      {engine::UiImage::Fill::Vertical, 0.5f, {100, 50, 400, 50}},
  };
  for (const FillCase& c : cases) {
    Recorder r;
    image->fill = c.fill;
    image->fillAmount = c.amount;
    canvas->paintTree(r);
    ASSERT_EQ(r.rects.size(), 1u);
    EXPECT_EQ(r.rects[0], c.expected);
  }
}

TEST_F(UiImageTest, AnEmptyFillOrATransparentImageDrawsNothing) {
  Recorder r;
  image->fill = engine::UiImage::Fill::Horizontal;
  // An amount below zero counts as empty and must not give a rect of negative width.
  image->fillAmount = -0.2f;
  canvas->paintTree(r);
  image->fill = engine::UiImage::Fill::Whole;
  image->setColor(engine::Color::clear());
  canvas->paintTree(r);
  EXPECT_TRUE(r.rects.empty());
}

TEST_F(UiImageTest, ARadialFillCoversItsShareOfTheEllipse) {
  image->fill = engine::UiImage::Fill::Radial;
  for (float amount : {0.1f, 0.25f, 0.6f, 1.0f}) {
    SCOPED_TRACE(amount);
    Recorder r;
    image->fillAmount = amount;
    canvas->paintTree(r);
    float covered = 0.0f;
    // The fill may arrive as several polygons, so their areas are added; overlapping pieces would
    // count twice and fail the check.
    for (const auto& fan : r.polygons) covered += area(fan);
    // The ellipse fills the 400 x 100 rect, so its half axes are 200 and 50.
    const float ellipse = 3.14159265f * 200.0f * 50.0f;
    EXPECT_NEAR(covered / ellipse, amount, 0.01f);
  }
  // It starts at twelve o'clock and turns clockwise: a quarter lies right of and above the
  // centre.
  Recorder r;
  image->fillAmount = 0.25f;
  canvas->paintTree(r);
  for (const auto& fan : r.polygons) {
    for (const glm::vec2& p : fan) {
      // The centre is (100 + 200, 50 + 50) = (300, 100). Corners may lie exactly on the two axes,
      // hence the small allowance for rounding.
      EXPECT_GE(p.x, 300.0f - 1e-3f);
      EXPECT_GE(p.y, 100.0f - 1e-3f);
    }
  }
}

TEST_F(UiImageTest, TextScalesWithTheCanvasAndHiddenObjectsAreNotDrawn) {
  auto& label = scene().create("label", &canvas->transform());
  label.add<engine::UiRect>().fillParent();
  auto& text = label.add<engine::UiText>();
  text.text = "LEVEL 3";
  text.fontSize = 40.0f;
  // Half the reference screen gives a scale of 0.5, so the font size of 40 is drawn 20 high.
  engine::Screen::setSize(960, 540);
  Recorder r;
  canvas->paintTree(r);
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "LEVEL 3");
  EXPECT_FLOAT_EQ(r.textHeights[0], 20.0f);
  label.setActive(false);
  Recorder hidden;
  canvas->paintTree(hidden);
  EXPECT_TRUE(hidden.texts.empty());
  // The bar from the fixture is still painted, which shows that only the label was left out and
  // not the whole tree.
  EXPECT_EQ(hidden.rects.size(), 1u);
}

}  // namespace
