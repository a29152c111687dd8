// A drawn frame of a fixed scene against a reference picture: shapes of every kind under
// turned and scaled parents, circles from a speck to larger than the screen, a jointed figure,
// drawing off the screen, and a canvas with panels, fills and text, at a phone's two common
// sizes. How the frame is built may change; what it looks like may not, beyond a few edge
// pixels. Run with DUNVALE_WRITE_REFERENCE_FRAMES=1 to write the references anew from the
// current drawing (and look at them before keeping them).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

using engine::Color;
using engine::ShapeKind;

// Channels out by more than this count a pixel as changed; up to kChangedShare of the pixels
// may change (facets of a circle, a rounding at an edge), and the whole picture on average by
// at most kMeanChannelDifference.
constexpr int kChangedChannel = 40;
constexpr double kChangedShare = 0.002;
constexpr double kMeanChannelDifference = 0.6;

std::filesystem::path referenceFolder() {
  return std::filesystem::path(DUNVALE_ASSETS_DIR).parent_path() / "tests" / "engine" / "render" /
         "reference";
}

class RenderServicePictureTest : public testing_support::EngineTest,
                                 public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(GetParam().x, GetParam().y);
    buildWorld();
    buildCanvas();
    step();
  }

  engine::ShapeRenderer& shape(const char* name, engine::Transform* parent, glm::vec2 at,
                               ShapeKind kind, glm::vec2 size, Color color, float outline = 0.0f) {
    engine::GameObject& o = scene().create(name, parent);
    o.setLocalPosition({at.x, at.y, 0.0f});
    auto& s = o.add<engine::ShapeRenderer>();
    s.kind = kind;
    s.size = size;
    s.color = color;
    s.outline = outline;
    return s;
  }

  void buildWorld() {
    engine::GameObject& cameraObject = scene().create("Camera");
    cameraObject.tag = engine::Camera::kMainTag;
    cameraObject.setLocalPosition({0.5f, 0.8f, -10.0f});
    cameraObject.add<engine::Camera>().size = 5.0f;

    shape("Ground", nullptr, {0.0f, -4.0f}, ShapeKind::Rectangle, {40.0f, 2.0f},
          Color::hex(0x3C5A3C));
    shape("Wall", nullptr, {-9.5f, 0.0f}, ShapeKind::Rectangle, {1.0f, 8.0f}, Color::hex(0x6B5B4B));
    // Far off every side of the screen: nothing of these may show.
    shape("FarLeft", nullptr, {-60.0f, 0.0f}, ShapeKind::Circle, {3.0f, 3.0f}, Color::white());
    shape("FarUp", nullptr, {0.0f, 40.0f}, ShapeKind::Rectangle, {5.0f, 1.0f}, Color::white());
    // Larger than the screen, its middle off it.
    shape("Moon", nullptr, {9.0f, 7.0f}, ShapeKind::Circle, {9.0f, 9.0f},
          Color{0.9f, 0.9f, 0.7f, 0.35f});

    // A turned, scaled rig with children of its own, two levels down.
    engine::GameObject& rig = scene().create("Rig");
    rig.setLocalPosition({4.5f, 1.5f, 0.0f});
    rig.transform().localRotation =
        glm::angleAxis(glm::radians(25.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    rig.transform().localScale = {1.5f, 0.8f, 1.0f};
    shape("Body", &rig.transform(), {0.0f, 0.0f}, ShapeKind::Rectangle, {2.0f, 1.0f},
          Color::hex(0xC04040));
    engine::ShapeRenderer& ring = shape("Ring", &rig.transform(), {1.5f, 1.0f}, ShapeKind::Circle,
                                        {1.2f, 1.2f}, Color::hex(0xF0C020), 0.12f);
    engine::Transform& arm = ring.transform();
    arm.localRotation = glm::angleAxis(glm::radians(-40.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    shape("Hand", &arm, {0.8f, 0.0f}, ShapeKind::Rectangle, {0.6f, 0.3f}, Color::hex(0x40A0F0),
          0.05f);
    engine::ShapeRenderer& star =
        shape("Star", &arm, {0.0f, -1.2f}, ShapeKind::Polygon, {1.0f, 1.0f}, Color::hex(0x80E080));
    star.points = {{0.0f, 0.6f},   {0.15f, 0.15f}, {0.6f, 0.1f},    {0.2f, -0.15f},
                   {0.35f, -0.6f}, {0.0f, -0.3f},  {-0.35f, -0.6f}, {-0.2f, -0.15f},
                   {-0.6f, 0.1f},  {-0.15f, 0.15f}};
    engine::ShapeRenderer& kite = shape("Kite", nullptr, {7.2f, -1.0f}, ShapeKind::Polygon,
                                        {1.0f, 1.0f}, Color::hex(0xE080E0), 0.08f);
    kite.points = {{0.0f, 1.0f}, {0.6f, 0.0f}, {0.0f, -1.5f}, {-0.6f, 0.0f}};

    // Circles from a speck to a wheel, filled and as rings, in front of each other.
    const float radii[] = {0.02f, 0.05f, 0.1f, 0.2f, 0.35f, 0.6f, 1.0f, 1.8f};
    float x = -8.3f;
    for (std::size_t i = 0; i < std::size(radii); ++i) {
      const float r = radii[i];
      x += r;
      const Color c{0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.9f - 0.1f * static_cast<float>(i),
                    1.0f};
      engine::ShapeRenderer& filled =
          shape("Dot", nullptr, {x, -2.2f + r}, ShapeKind::Circle, {2.0f * r, 2.0f * r}, c);
      filled.order = static_cast<int>(i);
      shape("Hoop", nullptr, {x, 2.4f}, ShapeKind::Circle, {2.0f * r, 2.0f * r}, c,
            std::max(0.02f, r * 0.2f))
          .layer = 2;
      x += r + 0.2f;
    }

    engine::GameObject& figureObject = scene().create("Figure");
    figureObject.setLocalPosition({3.0f, -3.0f, 0.0f});
    figureObject.transform().localScale = {-1.2f, 1.2f, 1.0f};
    auto& figure = figureObject.add<engine::SkeletonFigure>();
    ASSERT_TRUE(figure.loadSkeleton("skeletons/humanoid.json"));
    figure.layer = 1;
  }

  void buildCanvas() {
    engine::GameObject& canvasObject = scene().create("Canvas");
    canvasObject.add<engine::UiCanvas>();
    engine::Transform* root = &canvasObject.transform();

    auto rect = [&](const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                    glm::vec2 offset) -> engine::GameObject& {
      engine::GameObject& o = scene().create(name, parent);
      auto& r = o.add<engine::UiRect>();
      r.anchorLow = r.anchorHigh = anchor;
      r.pivot = anchor;
      r.size = size;
      r.setOffset(offset);
      return o;
    };

    engine::GameObject& panel = rect("Panel", root, {0.0f, 1.0f}, {520.0f, 150.0f}, {30, -30});
    panel.add<engine::UiImage>().setColor(Color{0.1f, 0.1f, 0.15f, 0.8f});
    engine::GameObject& title =
        rect("Title", &panel.transform(), {0.5f, 0.5f}, {480.0f, 60.0f}, {0.0f, 20.0f});
    auto& text = title.add<engine::UiText>();
    text.text = "LEVEL 20";
    text.fontSize = 48.0f;
    text.setColor(Color::hex(0xFFE080));

    const std::shared_ptr<const engine::Image> sprite =
        engine::Image::decode(testing_support::kTwoPixelPng);
    ASSERT_NE(sprite, nullptr);
    engine::GameObject& bar =
        rect("Bar", &panel.transform(), {0.5f, 0.0f}, {400.0f, 30.0f}, {0.0f, 20.0f});
    auto& fill = bar.add<engine::UiImage>();
    fill.sprite = sprite;
    fill.fill = engine::UiImage::Fill::Horizontal;
    fill.fillAmount = 0.6f;

    engine::GameObject& dial = rect("Dial", root, {1.0f, 1.0f}, {160.0f, 160.0f}, {-40, -40});
    auto& radial = dial.add<engine::UiImage>();
    radial.fill = engine::UiImage::Fill::Radial;
    radial.fillAmount = 0.7f;
    radial.setColor(Color::hex(0x60C0FF));

    engine::GameObject& score = rect("Score", root, {1.0f, 0.0f}, {400.0f, 80.0f}, {-30, 30});
    auto& scoreText = score.add<engine::UiText>();
    scoreText.text = "Score 12,345\nBest 99,999";
    scoreText.fontSize = 32.0f;
    scoreText.align = engine::UiTextAlign::Right;

    engine::ShapeRenderer& badge = shape("Badge", nullptr, {160.0f, 90.0f}, ShapeKind::Circle,
                                         {90.0f, 90.0f}, Color::hex(0xE04080), 6.0f);
    badge.space = engine::DrawSpace::Screen;
  }
};

TEST_P(RenderServicePictureTest, TheDrawnFrameLooksLikeItsReference) {
  engine::RenderService* render = engine::RenderService::current();
  ASSERT_NE(render, nullptr);
  const std::string name =
      "frame_" + std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y) + ".png";
  const std::filesystem::path drawn = dataPath() / name;
  ASSERT_TRUE(render->screenshot(drawn));
  const std::filesystem::path reference = referenceFolder() / name;
  if (std::getenv("DUNVALE_WRITE_REFERENCE_FRAMES")) {
    std::filesystem::create_directories(referenceFolder());
    std::filesystem::copy_file(drawn, reference, std::filesystem::copy_options::overwrite_existing);
  }

  const auto got = engine::Image::loadFile(drawn);
  const auto want = engine::Image::loadFile(reference);
  ASSERT_NE(got, nullptr);
  ASSERT_NE(want, nullptr) << reference;
  ASSERT_EQ(got->width(), want->width());
  ASSERT_EQ(got->height(), want->height());

  long long changed = 0;
  double total = 0.0;
  for (int y = 0; y < got->height(); ++y) {
    for (int x = 0; x < got->width(); ++x) {
      const Color a = got->pixel(x, y);
      const Color b = want->pixel(x, y);
      const float channels[] = {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)};
      float worst = 0.0f;
      for (float d : channels) {
        total += d * 255.0;
        worst = std::max(worst, d * 255.0f);
      }
      if (worst > kChangedChannel) ++changed;
    }
  }
  const double pixels = static_cast<double>(got->width()) * got->height();
  EXPECT_LE(static_cast<double>(changed) / pixels, kChangedShare) << changed << " pixels changed";
  EXPECT_LE(total / (pixels * 3.0), kMeanChannelDifference);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, RenderServicePictureTest,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1920, 1080}));

}  // namespace
