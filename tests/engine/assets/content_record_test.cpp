#include "engine/assets/content_record.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/asset_cache.hpp"
#include "engine/assets/colour_text.hpp"
#include "engine/assets/content_kinds.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

using engine::ContentRecord;
using testing_support::EngineTest;

class ContentRecordTest : public EngineTest {
 protected:
  static ContentRecord record(const char* text) {
    return testing_support::contentRecord(text, "fighters/test");
  }
};

TEST_F(ContentRecordTest, FieldsOfTheirKindAreReadAndMissingOnesTakeTheDefaultQuietly) {
  const ContentRecord r = record(R"({
    "speed": 2.5, "lives": 3, "shy": true, "name": "Rook", "offset": [1, -2],
    "hand": [0.5, 1], "place": [1, 2, 3], "anchors": [0, 0.5, 1, 1],
    "outline": [[0, 0], [1, 0], [0, 1]], "tint": "#FF8000", "tintAlpha": 0.25,
    "clips": ["hit", "swing"], "body": {"mass": 4}})");
  EXPECT_FLOAT_EQ(r.number("speed", 0), 2.5f);
  EXPECT_EQ(r.integer("lives", 0), 3);
  EXPECT_TRUE(r.flag("shy", false));
  EXPECT_EQ(r.text("name", ""), "Rook");
  EXPECT_EQ(r.vec2("offset", {}), glm::vec2(1, -2));
  // Two numbers are enough for a vec3, and z then becomes 0. The default of 9 is there to show
  // that it is not mixed in.
  EXPECT_EQ(r.vec3("hand", glm::vec3(9)), glm::vec3(0.5f, 1, 0));
  EXPECT_EQ(r.vec3("place", {}), glm::vec3(1, 2, 3));
  EXPECT_EQ(r.vec4("anchors", {}), glm::vec4(0, 0.5f, 1, 1));
  EXPECT_EQ(r.points("outline", {}).size(), 3u);
  // The alpha is not part of the colour text but comes from a second field, named after the first
  // with Alpha added.
  EXPECT_EQ(r.colour("tint", engine::Color::white()), (engine::Color::hex(0xFF8000, 0.25f)));
  EXPECT_EQ(r.texts("clips"), (std::vector<std::string>{"hit", "swing"}));
  EXPECT_FLOAT_EQ(r.child("body").number("mass", 0), 4.0f);
  // A child extends its parent's source with its own key, so a message about a nested field says
  // where it sits.
  EXPECT_EQ(r.child("body").source(), "fighters/test/body");

  EXPECT_FLOAT_EQ(r.number("absent", 7.5f), 7.5f);
  EXPECT_EQ(r.text("absent", "x"), "x");
  EXPECT_EQ(r.colour("absent", engine::Color::black()), engine::Color::black());
  EXPECT_TRUE(r.child("absent").empty());
  EXPECT_TRUE(r.list("absent").empty());
  // An absent field is normal, so none of the reads above may have logged anything.
  EXPECT_FALSE(engine::Log::contains("content "));
}

// Every kind of read, given a field of another kind: one line with the file, the field, what
// it should be and the default taken, and the default.
TEST_F(ContentRecordTest, AFieldOfAnotherKindIsLoggedWithFileFieldAndTheDefaultTaken) {
  // Each field is wrong in its own way: 2.5 is not whole, 3000000000 exceeds the 2147483647 a
  // 32-bit int can hold, v2 is too short, v3 too long, and the second point of pts lacks its y.
  const ContentRecord r = record(R"({
    "f": "fast", "i": 2.5, "big": 3000000000, "b": 1, "t": 4, "v2": [1], "v3": [1, 2, 3, 4],
    "v4": "wide", "pts": [[0, 0], [1]], "c": "orange", "shape": "blob", "child": 3,
    "list": {}, "texts": "one"})");
  enum class Shape { Square, Circle };
  struct Case {
    const char* key;
    // The read is wrapped in a function so that it happens inside the loop, after the log has been
    // cleared.
    std::function<bool()> readGivesDefault;
    const char* logged;
  };
  const Case cases[] = {
      {"f", [&] { return r.number("f", 1.5f) == 1.5f; },
       R"(content fighters/test: "f" should be a number; the default 1.5 is taken)"},
      {"i", [&] { return r.integer("i", 4) == 4; },
       R"("i" should be a whole number; the default 4)"},
      {"big", [&] { return r.integer("big", 1) == 1; }, R"("big" should be a whole number)"},
      {"b", [&] { return r.flag("b", true); }, R"("b" should be true or false; the default true)"},
      {"t", [&] { return r.text("t", "none") == "none"; },
       R"("t" should be text; the default "none")"},
      {"v2",
       [&] {
         return r.vec2("v2", {1, 2}) == glm::vec2(1, 2);
       },
       R"("v2" should be [x, y]; the default [1, 2] is taken)"},
      {"v3", [&] { return r.vec3("v3", {}) == glm::vec3(0); },
       R"("v3" should be [x, y] or [x, y, z])"},
      {"v4", [&] { return r.vec4("v4", glm::vec4(1)) == glm::vec4(1); },
       R"("v4" should be four numbers)"},
      {"pts", [&] { return r.points("pts", {}).empty(); }, R"("pts" should be a list of [x, y])"},
      {"c", [&] { return r.colour("c", engine::Color::black()) == engine::Color::black(); },
       R"("c" should be a colour "#RRGGBB"; the default #000000 is taken)"},
      {"shape",
       [&] {
         // The names in this table serve the message too: they are listed as the allowed values,
         // and the default is shown by its name.
         return r.choice("shape", {{"square", Shape::Square}, {"circle", Shape::Circle}},
                         Shape::Circle) == Shape::Circle;
       },
       R"("shape" should be square or circle; the default circle is taken)"},
      {"child", [&] { return r.child("child").empty(); }, R"("child" should be an object)"},
      {"list", [&] { return r.list("list").empty(); }, R"("list" should be a list)"},
      {"texts", [&] { return r.texts("texts").empty(); }, R"("texts" should be a list of texts)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::Log::clear();
    EXPECT_TRUE(c.readGivesDefault());
    EXPECT_TRUE(engine::Log::contains(c.logged));
    // Exactly one line per read, so a wrong field does not flood the log.
    EXPECT_EQ(engine::Log::count("content fighters/test"), 1u);
  }
}

TEST_F(ContentRecordTest, ListEntriesOfAnotherKindAreLoggedAndLeftOut) {
  const ContentRecord r = record(R"({"steps": [{"n": 1}, 2, {"n": 3}], "names": ["a", 5, "b"]})");
  const auto steps = r.list("steps");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].integer("n", 0), 3);
  // The source keeps the position in the file, not in the result: with the 2 left out, the second
  // record returned is still steps[2].
  EXPECT_EQ(steps[1].source(), "fighters/test/steps[2]");
  EXPECT_TRUE(
      engine::Log::contains("content fighters/test/steps[1] should be an object; left out"));
  EXPECT_EQ(r.texts("names"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(engine::Log::contains("content fighters/test/names[1] should be text; left out"));
}

TEST_F(ContentRecordTest, RequiredFieldsAreFoundQuietlyAndTheirProblemIsWorded) {
  const ContentRecord r = record(R"({"id": 3, "price": "free", "name": "Axe"})");
  EXPECT_EQ(r.findInteger("id"), 3);
  // A field of the wrong kind and a missing one both come back empty; problem() tells the two
  // apart when the message is put together.
  EXPECT_EQ(r.findInteger("price"), std::nullopt);
  EXPECT_EQ(r.findText("name"), "Axe");
  EXPECT_EQ(r.findText("icon"), std::nullopt);
  EXPECT_EQ(r.problem("price", "a whole number"), R"("price" should be a whole number)");
  EXPECT_EQ(r.problem("icon", "text"), R"("icon" is missing)");
  EXPECT_FALSE(engine::Log::contains("content "));
}

TEST(ColourTextTest, OnlySixHexDigitsAfterAHashAreAColour) {
  EXPECT_EQ(engine::parseColour("#ff8000"), engine::Color::hex(0xFF8000));
  EXPECT_EQ(engine::parseColour("#FF8000"), engine::Color::hex(0xFF8000));
  // These fail on length, on a missing hash or on a character that is no hex digit. The sign and
  // the leading space matter because common number parsers accept both.
  for (const char* bad :
       {"", "#", "ff8000", "#ff800", "#ff80000", "#ff80zz", "#+f8000", " #ff8000"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(engine::parseColour(bad), std::nullopt);
  }
  // Colours are written back in lower case, although either case can be read.
  EXPECT_EQ(engine::colourText(engine::Color::hex(0x4a5a3c)), "#4a5a3c");
}

// Points the resource lookup at a temporary folder for one test. TearDown goes in reverse: the
// folder is unset, the engine shut down, and the files removed last, when nothing should need
// them.
class ContentFilesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir_ = testing_support::makeTempDir("dunvale-content-");
    engine::Resources::setAssetsDir(dir_);
  }
  void TearDown() override {
    engine::Resources::setAssetsDir({});
    EngineTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  // The stream is a temporary, so it is closed at the end of the statement and the text is on disk
  // before the next load.
  void write(const char* name, const char* text) { std::ofstream(dir_ / name) << text; }

  std::filesystem::path dir_;
};

TEST_F(ContentFilesTest, AFileIsReadOnceAndABrokenOneLogsOnce) {
  write("axe.json", R"({"damage": 20})");
  write("broken.json", "{ not json");
  write("list.json", "[1, 2]");
  EXPECT_EQ(ContentRecord::load("axe").integer("damage", 0), 20);
  // Changed on disk: the record read before stands for the rest of the engine's life.
  write("axe.json", R"({"damage": 99})");
  EXPECT_EQ(ContentRecord::load("axe").integer("damage", 0), 20);
  // Failures are remembered like successes. Three loads of each give one message, and the record
  // comes back empty each time.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(ContentRecord::load("broken").empty());
    EXPECT_TRUE(ContentRecord::load("list").empty());
    EXPECT_TRUE(ContentRecord::load("missing").empty());
  }
  EXPECT_EQ(engine::Log::count("not valid JSON"), 1u);
  EXPECT_EQ(engine::Log::count("content list is not an object"), 1u);
  EXPECT_EQ(engine::Log::count("resource not found: missing"), 1u);
  // Even an empty record knows its path, so later messages can still name the file.
  EXPECT_EQ(ContentRecord::load("broken").source(), "broken");

  // Another assets folder, or the next engine, reads afresh.
  engine::Resources::setAssetsDir(dir_);
  // Setting the folder again drops the records read before, even though it is the same folder.
  EXPECT_EQ(ContentRecord::load("axe").integer("damage", 0), 99);
  write("axe.json", R"({"damage": 5})");
  // The assets folder is set again after the restart, before anything is loaded. Reading 5 and not
  // 99 shows that no record survived from the previous engine.
  restartEngine();
  engine::Resources::setAssetsDir(dir_);
  EXPECT_EQ(ContentRecord::load("axe").integer("damage", 0), 5);
}

TEST_F(ContentFilesTest, TheCacheKeepsOneAssetPerKindAndPath) {
  struct Skin {
    int loads;
  };
  int loads = 0;
  const engine::AssetCache::Loader<Skin> load = [&](const std::string&) {
    // Each asset carries the number of the load that made it, so a repeated load would show both
    // in the count and as a different pointer.
    return std::make_shared<const Skin>(Skin{++loads});
  };
  const auto first = engine::AssetCache::get<Skin>("a", load);
  EXPECT_EQ(engine::AssetCache::get<Skin>("a", load), first);
  EXPECT_NE(engine::AssetCache::get<Skin>("b", load), first);
  // Another kind under the same path is another asset.
  const auto number = engine::AssetCache::get<int>(
      "a", [](const std::string&) { return std::make_shared<const int>(7); });
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(*number, 7);
  EXPECT_EQ(first->loads, 1);
  // One load for a and one for b: the second request for a was served from the cache, and the int
  // used its own loader.
  EXPECT_EQ(loads, 2);
}

TEST_F(ContentFilesTest, AKindTableFindsTheBuilderAndNamesTheKindsWhenItCannot) {
  using Build = int (*)();
  const engine::ContentKinds<Build> kinds(
      "weapon",
      {{"Melee", [] { return 1; }}, {"Bow", [] { return 2; }}, {"Claw", [] { return 3; }}});
  const ContentRecord bow = testing_support::contentRecord(R"({"class": "Bow"})", "weapons/Bow");
  ASSERT_NE(kinds.find(bow), nullptr);
  EXPECT_EQ((*kinds.find(bow))(), 2);
  const ContentRecord odd =
      testing_support::contentRecord(R"({"class": "Boomerang"})", "weapons/Odd");
  EXPECT_EQ(kinds.find(odd), nullptr);
  EXPECT_TRUE(engine::Log::contains(
      "content weapons/Odd: no weapon class 'Boomerang' (one of Melee, Bow or Claw)"));
  EXPECT_EQ(kinds.names(), (std::vector<std::string>{"Melee", "Bow", "Claw"}));
}

}  // namespace
