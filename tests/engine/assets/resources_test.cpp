#include "engine/assets/resources.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/image.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::Resources;
using testing_support::EngineTest;

// A 2x1 PNG: a red pixel, then a blue one.
constexpr std::uint8_t kTwoPixelPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4,
    0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00, 0x0E, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
    0xCF, 0xC0, 0x00, 0x42, 0xFF, 0x01, 0x0F, 0xF9, 0x03, 0xFD, 0x85, 0x11, 0x99, 0x76, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

class ResourcesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = testing_support::makeTempDir("dunvale-assets-");
    // Set after the base set-up, because a restart of the engine drops this setting.
    Resources::setAssetsDir(assets_);
    write("LocalNotify/Android/dataNotify.txt", "Come back and fight!");
    write("Level/Lv 3.json", R"({"time": 90, "enemies": ["Bot", "Creeper"]})");
    // Two files share one stem so that a test can see which extension wins when none is given.
    write("Both/thing.json", R"({"from": "json"})");
    write("Both/thing.txt", "from text");
    // The closing brace is left out on purpose: the file is readable as text but does not parse as
    // JSON.
    write("Broken/config.json", R"({"time": 9)");
    // The size is passed because the image bytes contain zeros, at which a plain C string would
    // end.
    write("Flags/red.png",
          std::string(reinterpret_cast<const char*>(kTwoPixelPng), sizeof(kTwoPixelPng)));
  }
  void TearDown() override {
    EngineTest::TearDown();
    // The error code overload keeps a failed clean-up from throwing out of the tear-down.
    std::error_code ec;
    std::filesystem::remove_all(assets_, ec);
  }

  void write(const std::string& relative, const std::string& content) {
    const auto path = assets_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before a test reads it. Binary mode keeps the image bytes unchanged.
    std::ofstream(path, std::ios::binary) << content;
  }

  std::filesystem::path assets_;
};

TEST_F(ResourcesTest, TextAndJsonComeFromFilesWithOrWithoutTheirExtension) {
  EXPECT_EQ(Resources::loadText("LocalNotify/Android/dataNotify"), "Come back and fight!");
  EXPECT_EQ(Resources::loadText("LocalNotify/Android/dataNotify.txt"), "Come back and fight!");

  auto level = Resources::loadJson("Level/Lv 3");
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ((*level)["time"], 90);
  EXPECT_EQ((*level)["enemies"][1], "Creeper");

  // .json is tried before .txt.
  EXPECT_EQ(Resources::loadText("Both/thing"), R"({"from": "json"})");
  EXPECT_EQ(Resources::loadText("Both/thing.txt"), "from text");
}

TEST_F(ResourcesTest, ImagesAreDecoded) {
  auto image = engine::Image::loadResource("Flags/red");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 2);
  EXPECT_EQ(image->height(), 1);
  EXPECT_EQ(image->pixel(0, 0), engine::Color::hex(0xFF0000));
  EXPECT_EQ(image->pixel(1, 0), engine::Color::hex(0x0000FF));

  // A file that is not an image gives nothing, not a crash.
  EXPECT_EQ(engine::Image::loadResource("Level/Lv 3"), nullptr);
  EXPECT_TRUE(engine::Log::contains("resource is not an image: Level/Lv 3"));
}

struct MissingCase {
  const char* path;
  // A part of the expected log line; some cases give only its beginning.
  const char* logged;
};

TEST_F(ResourcesTest, PathsThatNameNothingGiveEmptyResultsAndALogLine) {
  const MissingCase cases[] = {
      {"Popup/PopupNothing", "resource not found: Popup/PopupNothing"},
      {"Level", "resource not found: Level"},  // a folder is not a resource
      {"../secrets", "resource path refused: \"../secrets\""},
      {"Level/../../etc/passwd", "resource path refused"},
      {"/etc/passwd", "resource path refused"},
      {"", "resource path refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::Log::clear();
    EXPECT_EQ(Resources::loadText(c.path), std::nullopt);
    EXPECT_EQ(Resources::loadJson(c.path), std::nullopt);
    EXPECT_EQ(engine::Image::loadResource(c.path), nullptr);
    EXPECT_EQ(Resources::instantiate(c.path), nullptr);
    EXPECT_FALSE(Resources::exists(c.path));
    EXPECT_EQ(engine::Log::count(c.logged), 4u);  // exists() says nothing
  }
}

TEST_F(ResourcesTest, MalformedJsonIsLoggedNotThrown) {
  EXPECT_EQ(Resources::loadJson("Broken/config"), std::nullopt);
  // The message differs from the one for a missing file, so the log tells a bad file from an
  // absent one.
  EXPECT_TRUE(engine::Log::contains("resource is not valid JSON: Broken/config"));
  // Its text is still there for whoever reads it as text.
  EXPECT_EQ(Resources::loadText("Broken/config"), R"({"time": 9)");
}

TEST_F(ResourcesTest, TemplatesBuildObjectsUnderTheGivenParent) {
  int built = 0;
  // The counter is captured by reference and lives only as long as this test, so the builder must
  // not run later.
  Resources::registerTemplate("Popup/PopupRate",
                              [&built](engine::Scene& scene, engine::Transform* parent) {
                                ++built;
                                engine::GameObject& popup = scene.create("PopupRate", parent);
                                scene.create("ButtonRate", &popup.transform());
                                return &popup;
                              });
  EXPECT_TRUE(Resources::exists("Popup/PopupRate"));

  engine::GameObject& canvas = scene().create("Canvas");
  engine::GameObject* popup = Resources::instantiate("Popup/PopupRate", &canvas.transform());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->transform().parent(), &canvas.transform());
  EXPECT_NE(popup->transform().find("ButtonRate"), nullptr);

  // Each call builds a new copy.
  engine::GameObject* second = Resources::instantiate("Popup/PopupRate");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, popup);
  // With no parent given, the builder receives null and the object stands at the top of the scene.
  EXPECT_EQ(second->transform().parent(), nullptr);
  EXPECT_EQ(built, 2);
}

TEST_F(ResourcesTest, AFileIsNotATemplateAndAFailingBuilderIsReported) {
  // The file exists, so the answer is "not a template" rather than "not found".
  EXPECT_EQ(Resources::instantiate("Level/Lv 3"), nullptr);
  EXPECT_TRUE(engine::Log::contains("resource is not a template: Level/Lv 3"));

  Resources::registerTemplate("Screen/Broken",
                              [](engine::Scene&, engine::Transform*) { return nullptr; });
  // The template is found and its builder runs, but a null result is passed on as null and logged
  // under the template's path.
  EXPECT_EQ(Resources::instantiate("Screen/Broken"), nullptr);
  EXPECT_TRUE(engine::Log::contains("resource template built nothing: Screen/Broken"));
}

TEST_F(ResourcesTest, TemplatesAndTheAssetsFolderAreClearedWithTheEngine) {
  Resources::registerTemplate("Popup/PopupRate", [](engine::Scene& s, engine::Transform* p) {
    return &s.create("PopupRate", p);
  });
  restartEngine();
  EXPECT_FALSE(Resources::exists("Popup/PopupRate"));
  // The temporary folder must not carry over; the getter falls back to one of its other sources.
  EXPECT_NE(Resources::assetsDir(), assets_);
}

TEST_F(ResourcesTest, AssetsFolderComesFromTheSettingThenTheEnvironment) {
  // An empty path means that no folder is set. The variable is set only after this call, so the
  // environment must be read when the folder is asked for, not when the setting changes.
  Resources::setAssetsDir({});
  setenv("DUNVALE_ASSETS", assets_.c_str(), 1);
  EXPECT_EQ(Resources::assetsDir(), assets_);
  EXPECT_EQ(Resources::loadText("Both/thing.txt"), "from text");

  // The variable is still set here, which shows that an explicit setting wins over it.
  Resources::setAssetsDir("/somewhere/else");
  EXPECT_EQ(Resources::assetsDir(), "/somewhere/else");
  // With both the variable and the setting gone, the folder fixed at build time is what remains.
  // Unsetting it also keeps the variable from reaching later tests in the same process.
  unsetenv("DUNVALE_ASSETS");
  Resources::setAssetsDir({});
  EXPECT_EQ(Resources::assetsDir(), DUNVALE_ASSETS_DIR);
}

}  // namespace
