#include "engine/render/render_service.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/shape_renderer.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/small_volume.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

using engine::Color;
using engine::ShapeKind;
using testing_support::EngineTest;

constexpr Color kBackground = Color::hex(0x102030);
constexpr Color kRed = Color::hex(0xFF0000);
constexpr Color kGreen = Color::hex(0x00FF00);
constexpr Color kBlue = Color::hex(0x0000FF);

// Compares red, green and blue but not alpha. The limit of 2.5/255 lets a channel be off by two
// 8-bit steps and fails it at three; the extra half step absorbs float rounding.
bool near(const Color& a, const Color& b) {
  constexpr float kTolerance = 2.5f / 255.0f;
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
         std::abs(a.b - b.b) <= kTolerance;
}

// Draws text in screen space; stands for any drawable that is not a shape.
class Caption : public engine::Drawable {
 public:
  void draw(engine::DrawList& list) override {
    // The pixel scan in HeadlessScreenshotShowsTheFrame depends on this place: screen y counts
    // from the bottom, so 1000 is picture row 1080 - 1000 = 80, the middle of the rows 60 to 99 it
    // searches.
    list.text("Dunvale", {200.0f, 1000.0f}, 48.0f,
              engine::Paint{.color = Color::white(), .space = engine::DrawSpace::Screen},
              {0.0f, 0.5f});
  }
};

// A 2x1 PNG: a red pixel, then a blue one.
using testing_support::kTwoPixelPng;

// Draws one image in world space, as given.
class Picture : public engine::Drawable {
 public:
  // Has no default picture, so a test must set it before the first step() that draws this object.
  std::shared_ptr<const engine::Image> image;
  glm::vec2 center{0, 0};
  // A negative width mirrors the picture, which one of the image cases relies on.
  glm::vec2 size{1, 1};
  float rotation = 0.0f;
  engine::UvRect uv;

  void draw(engine::DrawList& list) override {
    list.image(image, center, size, rotation, engine::Paint{}, uv);
  }
};

class RenderServiceTest : public EngineTest {
 protected:
  void SetUp() override {
    shots_ = testing_support::makeTempDir("dunvale-shots-");
    // The folder exists before the engine starts; fixtures that pass a path inside it to the
    // services need that order.
    EngineTest::SetUp();
  }
  void TearDown() override {
    // The engine goes down before the folder is removed, so no running service can lose the folder
    // it writes to.
    EngineTest::TearDown();
    // With an error code remove_all does not throw, so a leftover folder cannot fail a test that
    // passed.
    std::error_code ec;
    std::filesystem::remove_all(shots_, ec);
  }

  engine::Camera& addCamera() {
    engine::GameObject& o = scene().create("Main Camera");
    // at() asks Camera::main() for its camera, and this is the tag the Camera class names for the
    // main one.
    o.tag = engine::Camera::kMainTag;
    auto& camera = o.add<engine::Camera>();
    camera.size = 5.0f;
    camera.background = kBackground;
    return camera;
  }

  // Size is the full width and height around the centre: {2, 2} at x = -4 reaches from -5 to -3.
  // The values are world units until a test switches the shape's space to Screen, after which
  // position and size are pixels.
  engine::ShapeRenderer& addShape(ShapeKind kind, glm::vec2 at, glm::vec2 size, Color color,
                                  int layer = 0, int order = 0) {
    engine::GameObject& o = scene().create("shape");
    o.transform().localPosition = {at.x, at.y, 0.0f};
    auto& shape = o.add<engine::ShapeRenderer>();
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    shape.layer = layer;
    shape.order = order;
    return shape;
  }

  std::filesystem::path shot(const char* name) const { return shots_ / name; }

  // Goes through a real file, so writing and decoding are both covered. Gives null when no service
  // runs, the write fails or the file cannot be loaded, so callers assert on the result before
  // using it. A repeated name replaces the earlier picture.
  std::shared_ptr<engine::Image> takeShot(const char* name) {
    engine::RenderService* render = engine::RenderService::current();
    EXPECT_NE(render, nullptr);
    if (!render || !render->screenshot(shot(name))) return nullptr;
    return engine::Image::loadFile(shot(name));
  }

  // The picture's pixel under a world point, through the main camera.
  static Color at(const engine::Image& image, glm::vec2 world) {
    // Dereferences the main camera without a check, so a test without a camera must read pixels
    // directly.
    const glm::vec2 s = engine::Camera::main()->worldToScreen(world);
    // Screen y grows upwards while picture rows grow downwards, hence the flip. World (0, 0) is
    // screen (960, 540) and lands on row 1080 - 540 = 540. The point must lie inside the view,
    // since y = 0 would give the row after the last.
    return image.pixel(static_cast<int>(s.x), static_cast<int>(image.height() - s.y));
  }

  std::filesystem::path shots_;
};

TEST_F(RenderServiceTest, HeadlessScreenshotShowsTheFrame) {
  addCamera();
  addShape(ShapeKind::Rectangle, {-4, 0}, {2, 2}, kRed);
  addShape(ShapeKind::Circle, {4, 0}, {2, 2}, kGreen);
  engine::ShapeRenderer& outline = addShape(ShapeKind::Rectangle, {0, 3}, {2, 1}, kBlue);
  outline.outline = 0.2f;
  engine::ShapeRenderer& turned = addShape(ShapeKind::Rectangle, {0, -3}, {3, 0.4f}, kRed);
  // A quarter turn makes the 3 by 0.4 bar 0.4 wide and 3 high, covering y from -4.5 to -1.5. The
  // probe at (0, -4.2) is red only if it turned, and the one at (1, -3) would be red if it had
  // not.
  turned.transform().setEulerAngles({0, 0, 90});
  scene().create("caption").add<Caption>();
  step();

  auto image = takeShot("frame.png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), engine::Screen::kReferenceWidth);
  EXPECT_EQ(image->height(), engine::Screen::kReferenceHeight);

  EXPECT_TRUE(near(at(*image, {-4, 0}), kRed));
  // Near the corner of the square, whose edges are at x = -5 and y = 1; the next probe at -5.2 is
  // just past the left edge.
  EXPECT_TRUE(near(at(*image, {-4.9f, 0.9f}), kRed));
  EXPECT_TRUE(near(at(*image, {-5.2f, 0}), kBackground));
  EXPECT_TRUE(near(at(*image, {4, 0}), kGreen));
  // The probe is 0.8 right of and above the centre, about 1.13 away and so beyond the radius of 1,
  // yet inside the 2 by 2 box. A circle drawn as a square would fail here.
  EXPECT_TRUE(near(at(*image, {4.8f, 0.8f}), kBackground));  // outside the circle's curve
  EXPECT_TRUE(near(at(*image, {0, 3}), kBackground));        // an outline is hollow
  // The left edge of the 2 wide outline is at x = 0 - 1 = -1.
  EXPECT_TRUE(near(at(*image, {-1, 3}), kBlue));
  EXPECT_TRUE(near(at(*image, {0, -4.2f}), kRed));  // turned upright
  EXPECT_TRUE(near(at(*image, {1.0f, -3}), kBackground));

  // The caption left some light pixels near its anchor (top-left of the screen).
  int lit = 0;
  for (int y = 60; y < 100; ++y) {
    // The background's red is 16/255, about 0.06, so a value above 0.8 can only come from the
    // light text here.
    for (int x = 200; x < 380; ++x) lit += image->pixel(x, y).r > 0.8f ? 1 : 0;
  }
  // A low bar out of 40 x 180 = 7200 pixels: it shows that text was drawn without depending on the
  // exact glyph shapes.
  EXPECT_GT(lit, 50);
}

struct OrderCase {
  const char* name;
  // First and second mean the order in which the shapes are added, which decides only when space,
  // layer and order are equal.
  int firstLayer, firstOrder;
  int secondLayer, secondOrder;
  bool secondInScreenSpace;
  bool secondOnTop;
};

// Both squares cover the same spot, so the centre pixel tells which was drawn last. The cases set
// the keys against each other: layer 1 with order -9 still covers layer 0 with order 9, and a
// screen-space shape on layer -5 covers a world shape on layer 5.
TEST_F(RenderServiceTest, DrawOrderFollowsSpaceLayerOrderThenSubmission) {
  const OrderCase cases[] = {
      {"same layer and order: later on top", 0, 0, 0, 0, false, true},
      {"lower layer below though later", 1, 0, 0, 0, false, false},
      {"higher order on top", 0, 5, 0, 6, false, true},
      {"layer beats order", 1, -9, 0, 9, false, false},
      {"screen space covers the world", 5, 0, -5, 0, true, true},
  };
  addCamera();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& first = addShape(ShapeKind::Rectangle, {0, 0}, {2, 2}, kRed, c.firstLayer, c.firstOrder);
    auto& second =
        addShape(ShapeKind::Rectangle, {0, 0}, {2, 2}, kBlue, c.secondLayer, c.secondOrder);
    if (c.secondInScreenSpace) {
      second.space = engine::DrawSpace::Screen;
      // Screen space takes pixels, and (960, 540) is where world (0, 0) appears, so the same probe
      // hits both squares.
      second.transform().localPosition = {960.0f, 540.0f, 0.0f};
      second.size = {200.0f, 200.0f};
    }
    step();
    auto image = takeShot("order.png");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(near(at(*image, {0, 0}), c.secondOnTop ? kBlue : kRed));
    // The camera stays for the next case but both squares must go, or they would be drawn along
    // with the next pair.
    scene().destroy(first.gameObject());
    scene().destroy(second.gameObject());
  }
}

TEST_F(RenderServiceTest, WithoutACameraOnlyScreenSpaceIsDrawn) {
  addShape(ShapeKind::Rectangle, {0, 0}, {2, 2}, kRed);
  auto& ui = addShape(ShapeKind::Rectangle, {100, 100}, {50, 50}, kGreen);
  ui.space = engine::DrawSpace::Screen;
  step();
  // The second frame is what gives the count below its meaning: a warning repeated per frame would
  // be counted twice.
  step();
  EXPECT_EQ(engine::Log::count("no camera is enabled"), 1u);  // said once, not every frame

  auto image = takeShot("nocamera.png");
  ASSERT_NE(image, nullptr);
  // Reads the pixel directly because at() needs a camera. The square's y of 100 counts from the
  // bottom, so its row is 1080 - 100 = 980.
  EXPECT_TRUE(near(image->pixel(100, 1080 - 100), kGreen));
  // The centre is where a camera at the origin would show the red square; here neither it nor a
  // camera background appears.
  EXPECT_TRUE(near(image->pixel(960, 540), Color::black()));
}

struct PictureCase {
  const char* name;
  glm::vec2 size;
  float rotation;
  // Left, bottom or top, right and the remaining edge as fractions of the image: {0, 0, 0.5, 1}
  // takes the left half, and {} keeps the default, the whole image.
  engine::UvRect uv;
  Color left, right;  // what shows a quarter in from each side, along the world's x
};

// The picture is 4 wide, so it spans x from -2 to 2 and the probes at -1 and 1 each sit in the
// middle of one half. Uncut, each half shows one source pixel. Cut to u from 0 to 0.5, only the
// red pixel is stretched over the full width, so both probes see red.
TEST_F(RenderServiceTest, ImagesShowEveryPixelTurnedFlippedOrCut) {
  const PictureCase cases[] = {
      {"as it is", {4, 2}, 0, {}, kRed, kBlue},
      {"mirrored by a negative width", {-4, 2}, 0, {}, kBlue, kRed},
      {"turned half round", {4, 2}, 180, {}, kBlue, kRed},
      {"left half only", {4, 2}, 0, {0, 0, 0.5f, 1}, kRed, kRed},
      {"right half only", {4, 2}, 0, {0.5f, 0, 1, 1}, kBlue, kBlue},
  };
  addCamera();
  auto image = engine::Image::decode(kTwoPixelPng);
  ASSERT_NE(image, nullptr);
  // One picture serves all cases: draw() reads its fields anew, so changing them before step() is
  // enough.
  auto& picture = scene().create("picture").add<Picture>();
  picture.image = image;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    picture.size = c.size;
    picture.rotation = c.rotation;
    picture.uv = c.uv;
    step();
    auto shotImage = takeShot("picture.png");
    ASSERT_NE(shotImage, nullptr);
    EXPECT_TRUE(near(at(*shotImage, {-1, 0}), c.left));
    EXPECT_TRUE(near(at(*shotImage, {1, 0}), c.right));
    // The picture ends at y = 1, so this point shows that it is not drawn taller than asked.
    EXPECT_TRUE(near(at(*shotImage, {0, 1.2f}), kBackground));
  }
}

// Covers two separate switches, the whole game object and the single component, at different
// places so that a failure tells which one was ignored.
TEST_F(RenderServiceTest, InactiveAndDisabledDrawablesDrawNothing) {
  addCamera();
  auto& hidden = addShape(ShapeKind::Rectangle, {-2, 0}, {1, 1}, kRed);
  hidden.gameObject().setActive(false);
  auto& disabled = addShape(ShapeKind::Rectangle, {2, 0}, {1, 1}, kRed);
  disabled.setEnabled(false);
  step();
  auto image = takeShot("hidden.png");
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(near(at(*image, {-2, 0}), kBackground));
  EXPECT_TRUE(near(at(*image, {2, 0}), kBackground));
}

TEST_F(RenderServiceTest, AScreenshotThatCannotBeWrittenIsReported) {
  step();
  engine::RenderService* render = engine::RenderService::current();
  ASSERT_NE(render, nullptr);
  // The service does not create missing folders; it returns false, logs the reason and leaves
  // nothing at the path.
  EXPECT_FALSE(render->screenshot(shot("no/such/folder/frame.png")));
  EXPECT_TRUE(engine::Log::contains("screenshot: not written"));
  EXPECT_FALSE(std::filesystem::exists(shot("no/such/folder/frame.png")));
}

TEST_F(RenderServiceTest, AScreenshotOnAFullDiskKeepsTheOldOneAndIsReported) {
  testing_support::SmallVolume volume(512 * 1024);
  // Mounting may not be permitted where the tests run, so the test is skipped there instead of
  // failing.
  if (!volume.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  addCamera();
  step();
  engine::RenderService* render = engine::RenderService::current();
  const std::filesystem::path target = volume.path() / "frame.png";
  ASSERT_TRUE(render->screenshot(target));
  const auto intact = std::filesystem::file_size(target);
  // A busy frame compresses worse than the plain one written before.
  for (int i = 0; i < 200; ++i) {
    // The 200 small circles run along a diagonal from (-9, -5) to about (8.9, 4.95) in alternating
    // colours, giving the new picture much more detail to store.
    addShape(ShapeKind::Circle, {-9.0f + 0.09f * i, -5.0f + 0.05f * i}, {0.3f, 0.3f},
             i % 2 ? kRed : kBlue);
  }
  step();
  // The old picture keeps its space and only 4 KiB stay free, so the new one cannot be written
  // beside it.
  volume.fillLeaving(4 * 1024);
  // Messages from the first, successful shot must not count in the checks below.
  engine::Log::clear();
  EXPECT_FALSE(render->screenshot(target));
  EXPECT_TRUE(engine::Log::contains("screenshot: not written"));
  EXPECT_FALSE(engine::Log::contains("screenshot: written"));
  EXPECT_EQ(std::filesystem::file_size(target), intact);
  // An equal size alone would not prove the old content survived, so the file must also still
  // decode.
  EXPECT_NE(engine::Image::loadFile(target), nullptr);
}

// Repeats the base SetUp instead of calling it, because the path lies in the new folder and must
// be in the options before EngineTest::SetUp() starts the services.
class RenderQuitShotTest : public RenderServiceTest {
 protected:
  void SetUp() override {
    shots_ = testing_support::makeTempDir("dunvale-shots-");
    serviceOptions.screenshotPath = shots_ / "last.png";
    EngineTest::SetUp();
  }
};

TEST_F(RenderQuitShotTest, QuittingWritesTheLastFrame) {
  addCamera();
  addShape(ShapeKind::Rectangle, {0, 0}, {4, 4}, kGreen);
  step();
  // Stepping alone writes no file, so the picture found later must come from quit().
  EXPECT_FALSE(std::filesystem::exists(shots_ / "last.png"));
  engine().quit();
  EXPECT_FALSE(engine::RenderService::current()->screenshotFailed());
  auto image = engine::Image::loadFile(shots_ / "last.png");
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(near(image->pixel(960, 540), kGreen));
}

// Counts the frames it is asked to draw, drawing a green square on screen each time.
class CountedSquare : public engine::Drawable {
 public:
  // Goes up once per draw() call, which lets the tests tell a newly drawn frame from a kept one.
  int draws = 0;
  void draw(engine::DrawList& list) override {
    ++draws;
    // Screen space lets the square show without a camera.
    list.fillRect({960.0f, 540.0f}, {200.0f, 200.0f}, 0.0f,
                  engine::Paint{.color = kGreen, .space = engine::DrawSpace::Screen});
  }
};

struct DrawOnDemandCase {
  const char* name;
  bool screenshotAtQuit;
  int drawsOverThreeFrames;  // with a screenshot at quit each frame may be the last one
  int drawsAfterTheShot;     // the frame asked for is drawn once, then kept
};

// Runs with drawing on demand, with or without a screenshot path for quitting. The options must be
// complete before EngineTest::SetUp().
class RenderOnDemandTest : public RenderServiceTest,
                           public testing::WithParamInterface<DrawOnDemandCase> {
 protected:
  void SetUp() override {
    shots_ = testing_support::makeTempDir("dunvale-shots-");
    serviceOptions.drawOnlyWhenAsked = true;
    if (GetParam().screenshotAtQuit) serviceOptions.screenshotPath = shots_ / "last.png";
    EngineTest::SetUp();
  }
};

// Without a shot at quit, three steps draw nothing and the requested shot draws once: 0, then 1.
// With one, each step draws, and the requested shot reuses the third frame: 3, then still 3.
TEST_P(RenderOnDemandTest, AFrameIsDrawnOnlyForAScreenshot) {
  auto& square = scene().create("square").add<CountedSquare>();
  stepFrames(3);
  EXPECT_EQ(square.draws, GetParam().drawsOverThreeFrames);

  auto image = takeShot("asked.png");
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(near(image->pixel(960, 540), kGreen));
  EXPECT_EQ(square.draws, GetParam().drawsAfterTheShot);
  // Looking at the kept frame must give its commands without drawing again, which the repeated
  // count confirms.
  EXPECT_FALSE(engine::RenderService::current()->lastFrame().commands.empty());
  EXPECT_EQ(square.draws, GetParam().drawsAfterTheShot);
}

INSTANTIATE_TEST_SUITE_P(Headless, RenderOnDemandTest,
                         testing::Values(DrawOnDemandCase{"no screenshot at quit", false, 0, 1},
                                         DrawOnDemandCase{"a screenshot at quit", true, 3, 3}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the readable case names with spaces cannot be used.
                           return info.param.screenshotAtQuit ? "ScreenshotAtQuit"
                                                              : "NoScreenshotAtQuit";
                         });

// SDL's dummy video driver opens a window without a display, so the window backend's own
// drawing and read-back run here too.
TEST_F(RenderServiceTest, WindowBackendDrawsAndReadsBackItsFrame) {
  // Must be set before the service opens its window, as SDL reads the variable when its video part
  // starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::RenderService window(engine::RenderOptions{.headless = false});
  addCamera();
  addShape(ShapeKind::Rectangle, {-4, 0}, {2, 2}, kRed);
  // This service is made by hand, so the test renders and shoots through it directly; takeShot()
  // would ask the current service instead.
  window.render();
  ASSERT_TRUE(window.screenshot(shot("window.png")));
  auto image = engine::Image::loadFile(shot("window.png"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), engine::Screen::kReferenceWidth);
  EXPECT_EQ(image->height(), engine::Screen::kReferenceHeight);
  EXPECT_TRUE(near(at(*image, {-4, 0}), kRed));
  EXPECT_TRUE(near(at(*image, {0, 0}), kBackground));
}

// A window sets SDL's process-wide render hints; closing it must put them back, or every later
// headless screenshot would sample images differently from a run that never opened one.
TEST_F(RenderServiceTest, AClosedWindowLeavesHeadlessShotsAsTheyWere) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  { engine::RenderService window(engine::RenderOptions{.headless = false}); }
  addCamera();
  auto image = engine::Image::decode(kTwoPixelPng);
  ASSERT_NE(image, nullptr);
  auto& picture = scene().create("picture").add<Picture>();
  picture.image = image;
  picture.size = {4, 2};
  // The same half turn as in the image cases, so the expected colours are swapped here too: blue
  // left, red right.
  picture.rotation = 180;
  step();
  auto shotImage = takeShot("turned.png");
  ASSERT_NE(shotImage, nullptr);
  EXPECT_TRUE(near(at(*shotImage, {-1, 0}), kBlue));
  EXPECT_TRUE(near(at(*shotImage, {1, 0}), kRed));
}

TEST_F(RenderServiceTest, NoDisplayMeansAClearError) {
  // The variables last for the whole process, and an earlier test may have chosen the dummy
  // driver, so this one names a driver that needs a display and then removes the display.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Caught by hand rather than with EXPECT_THROW because the message is checked as well as the
  // type.
  try {
    engine::RenderService window(engine::RenderOptions{.headless = false});
    FAIL() << "a window opened without a display";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot open a window"), std::string::npos) << e.what();
  }
}

}  // namespace
