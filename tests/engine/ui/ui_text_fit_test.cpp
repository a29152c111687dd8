#include "engine/ui/ui_text_fit.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/screen.hpp"
#include "engine/render/text_measure.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_painter.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::UiTextFit;

constexpr const char* kLong =
    "Can't load new levels from server. Please check the connection and try again";

void expectInside(const UiTextFit& fit, float width, float height) {
  for (const std::string& line : fit.lines) {
    EXPECT_LE(engine::measureText(line, fit.fontSize).x, width) << line;
  }
  EXPECT_LE(fit.blockHeight(), height);
}

std::string joined(const UiTextFit& fit) {
  std::string all;
  for (const std::string& line : fit.lines) all += (all.empty() ? "" : " ") + line;
  return all;
}

TEST(UiTextFitTest, TextsAreBrokenAtSpacesAndSetSmallerOnlyWhenLinesCannotFit) {
  struct Case {
    const char* what;
    const char* text;
    float width, height;
    bool oneLine;
    bool smaller;
  };
  const float size = 44.0f;
  const float oneLine = engine::measureText(kLong, size).x;
  const Case cases[] = {
      {"fits as it is", "Warning!", 900, 100, true, false},
      {"wraps in a tall box", kLong, oneLine * 0.4f, 400, false, false},
      {"shrinks in a low box", kLong, oneLine * 0.4f, 60, false, true},
      {"a single long word shrinks", "Unreachable", engine::measureText("Unreach", size).x, 100,
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const UiTextFit fit = UiTextFit::inBox(c.text, size, c.width, c.height);
    expectInside(fit, c.width, c.height);
    EXPECT_EQ(fit.lines.size() == 1, c.oneLine);
    EXPECT_EQ(fit.fontSize < size, c.smaller);
    EXPECT_EQ(joined(fit), c.text);
  }
}

TEST(UiTextFitTest, LineFeedsEndLinesAndNoTextIsSetBelowTheFloor) {
  const UiTextFit lines = UiTextFit::inBox("one\ntwo", 40, 1000, 1000);
  EXPECT_EQ(lines.lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_GT(lines.blockHeight(), lines.lineHeight);

  const UiTextFit tiny = UiTextFit::inBox(kLong, 40, 10, 10);
  EXPECT_FLOAT_EQ(tiny.fontSize, 40 * UiTextFit::kSmallestScale);
}

class UiTextWrapTest : public testing_support::EngineTest {};

// The texts a label hands to its painter, with their boxes.
class TextRecorder final : public engine::UiPainter {
 public:
  struct Drawn {
    std::string text;
    engine::ScreenRect box;
    float height;
  };
  void fillRect(const engine::ScreenRect&, engine::Color) override {}
  void fillPolygon(std::span<const glm::vec2>, engine::Color) override {}
  void drawText(std::string_view text, const engine::ScreenRect& box, float pixelHeight,
                engine::UiTextAlign, engine::Color) override {
    drawn.push_back({std::string(text), box, pixelHeight});
  }
  std::vector<Drawn> drawn;
};

TEST_F(UiTextWrapTest, AWrappedLabelDrawsEachLineInsideItsRectangle) {
  engine::Screen::setSize(1280, 720);
  auto& canvas = scene().create("ui");
  canvas.add<engine::UiCanvas>();
  auto& object = scene().create("Message", &canvas.transform());
  auto& rect = object.add<engine::UiRect>();
  rect.size = {600, 200};
  auto& label = object.add<engine::UiText>();
  label.text = kLong;
  label.fontSize = 44;

  const engine::ScreenRect box = rect.screenRect();
  EXPECT_EQ(label.fitted().lines.size(), 1u);
  EXPECT_GT(engine::measureText(kLong, label.fitted().fontSize).x, box.width);

  label.wrap = true;
  const UiTextFit fit = label.fitted();
  EXPECT_GT(fit.lines.size(), 1u);
  expectInside(fit, box.width, box.height);

  TextRecorder painter;
  label.paint(painter, box);
  ASSERT_EQ(painter.drawn.size(), fit.lines.size());
  float above = box.y + box.height;
  for (const auto& line : painter.drawn) {
    SCOPED_TRACE(line.text);
    const glm::vec2 size = engine::measureText(line.text, line.height);
    EXPECT_LE(size.x, box.width);
    // Top line first, each below the last, all inside the rectangle.
    EXPECT_LE(line.box.y + line.box.height, above + 0.01f);
    EXPECT_GE(line.box.y, box.y - 0.01f);
    above = line.box.y + line.box.height * 0.5f;
  }
}

}  // namespace
