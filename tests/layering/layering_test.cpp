// The layers' dependencies point one way: engine/ includes nothing of ours above it, platform/
// only the engine, sdk/ neither game/ nor match/, and only the engine reaches SDL, ALSA, Box2D,
// SQLite and curl. Within the engine, render reads its content through the assets, so the
// assets never include render and the two never include each other. Benchmarks may include
// the libraries as the baselines they measure the engine against, and the engine's own tests
// to look beneath it. Inside the game, fighters reach the match through one link: the kit and
// game/common/ include nothing of match/ (the link's own source excepted) or of the concrete
// fighters, and no header under game/ includes match/.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Relies on the assets folder lying directly below the source root. The macro must not end in a
// slash, as parent_path would then give the assets folder itself.
const fs::path kSourceRoot = fs::path(DUNVALE_ASSETS_DIR).parent_path();

// Folders of ours, lowest first, and what each may include of ours.
struct Layer {
  std::string_view folder;
  // Compared with the start of an include path. The closing slash keeps "game/" from matching a
  // sibling folder whose name merely begins with "game".
  std::vector<std::string_view> mayNotInclude;
};

const std::vector<Layer>& layers() {
  static const std::vector<Layer> table = {
      {"engine/", {"platform/", "sdk/", "game/", "match/", "app/"}},
      {"engine/assets/", {"engine/render/"}},
      {"platform/", {"sdk/", "game/", "match/", "app/"}},
      {"sdk/", {"game/", "match/", "app/"}},
      {"game/", {"app/"}},
      {"match/", {"app/"}},
      {"tools/", {"platform/", "sdk/", "game/", "match/", "app/"}},
  };
  return table;
}

// Rows within a layer: the files under `folders` (only the headers when `headersOnly`) may not
// include what starts with one of `mayNotInclude`; `exempt` files are the rule's one road.
struct Row {
  std::string_view why;
  std::vector<std::string_view> folders;
  bool headersOnly;
  std::vector<std::string_view> mayNotInclude;
  std::vector<std::string_view> exempt;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {"the kit and game/common/ include nothing of match/ or of the concrete fighters",
       {"game/character/", "game/common/"},
       false,
       {"match/", "game/player/", "game/bot/", "game/mob/", "game/boss/"},
       {"game/character/match_link.cpp"}},
      {"no header under game/ includes match/", {"game/"}, true, {"match/"}, {}},
  };
  return table;
}

// The libraries only the engine may reach, by the start of their include paths.
constexpr std::string_view kEngineOnly[] = {"SDL", "alsa/", "box2d/", "sqlite3", "curl/"};

// substr shortens to what is there, so a text shorter than the prefix simply compares unequal and
// nothing is read past its end.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool mayReachTheLibraries(std::string_view file) {
  return startsWith(file, "engine/") || startsWith(file, "tests/engine/") ||
         startsWith(file, "bench/");
}

// Each include of `text` (the file at `file`, relative to the source root) that breaks a rule,
// as "<file>:<line>: <include> (<why>)".
std::vector<std::string> violations(std::string_view file, std::string_view text) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> found;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    const std::string path = match[1];
    auto report = [&](std::string_view why) {
      found.push_back(std::string(file) + ":" + std::to_string(lineNumber) + ": " + path + " (" +
                      std::string(why) + ")");
    };
    for (const Layer& layer : layers()) {
      if (!startsWith(file, layer.folder)) continue;
      for (std::string_view above : layer.mayNotInclude) {
        if (startsWith(path, above))
          report(std::string(layer.folder) + " may not include " + std::string(above));
      }
    }
    for (const Row& row : rows()) {
      const bool inScope = std::any_of(row.folders.begin(), row.folders.end(),
                                       [&](std::string_view f) { return startsWith(file, f); });
      const bool header = file.size() >= 4 && file.substr(file.size() - 4) == ".hpp";
      const bool exempt = std::find(row.exempt.begin(), row.exempt.end(), file) != row.exempt.end();
      if (!inScope || exempt || (row.headersOnly && !header)) continue;
      for (std::string_view forbidden : row.mayNotInclude) {
        if (startsWith(path, forbidden)) report(row.why);
      }
    }
    if (!mayReachTheLibraries(file)) {
      for (std::string_view library : kEngineOnly) {
        if (startsWith(path, library)) report("only engine/ includes " + std::string(library));
      }
    }
  }
  return found;
}

TEST(LayeringTest, EachRuleCatchesTheIncludeItForbids) {
  struct Case {
    const char* file;
    const char* text;
    bool broken;
  };
  const Case cases[] = {
      {"engine/core/scene.cpp", "#include \"engine/core/log.hpp\"\n", false},
      {"engine/core/scene.cpp", "#include \"game/character/controller.hpp\"\n", true},
      {"engine/ui/ui_text.cpp", "  #  include \"sdk/core/sdk_util.hpp\"\n", true},
      {"engine/render/sdl/sdl_painter.cpp", "#include <SDL2/SDL.h>\n", false},
      {"engine/assets/resources.cpp", "#include \"engine/render/image.hpp\"\n", true},
      {"engine/render/image.cpp", "#include \"engine/assets/resources.hpp\"\n", false},
      {"platform/android/jni.cpp", "#include \"sdk/core/platform/game_helper.hpp\"\n", true},
      {"platform/android/jni.cpp", "#include \"engine/core/log.hpp\"\n", false},
      {"sdk/ads/ads_base.cpp", "#include \"match/flow/game_manager.hpp\"\n", true},
      {"sdk/ads/ads_base.cpp", "#include \"game/common/singleton.hpp\"\n", true},
      {"sdk/ads/ads_base.cpp", "#include \"platform/android/java.hpp\"\n", false},
      {"game/player/player.cpp", "#include \"sdk/core/game_res.hpp\"\n#include <box2d/box2d.h>\n",
       true},
      {"match/data/data_manager.cpp", "#include <sqlite3.h>\n", true},
      {"sdk/core/api/client.cpp", "#include <curl/curl.h>\n", true},
      {"app/main.cpp", "#include <SDL.h>\n", true},
      {"platform/android/helper_library.cpp", "#include <alsa/asoundlib.h>\n", true},
      {"app/main.cpp", "#include \"match/flow/arena_scene.hpp\"\n", false},
      {"tests/match/flow/arena_test.cpp", "#include <box2d/box2d.h>\n", true},
      {"tests/engine/storage/key_value_store_test.cpp", "#include <sqlite3.h>\n", false},
      {"bench/physics_bench.cpp", "#include <box2d/box2d.h>\n", false},
      {"game/x.cpp", "// #include <SDL.h> in a comment is no include\n", false},
      {"game/character/combat.cpp", "#include \"match/flow/game_manager.hpp\"\n", true},
      {"game/character/combat.cpp", "#include \"game/player/player_manager.hpp\"\n", true},
      {"game/common/audio_manager.cpp", "#include \"game/mob/enemy.hpp\"\n", true},
      {"game/character/match_link.cpp", "#include \"match/flow/game_manager.hpp\"\n", false},
      {"game/character/combat.cpp", "#include \"game/weapon/weapon_hit.hpp\"\n", false},
      {"game/bot/ai_character.hpp", "#include \"match/flow/game_manager.hpp\"\n", true},
      {"game/bot/ai_character.cpp", "#include \"match/level/level_controller.hpp\"\n", false},
      {"match/flow/game_manager.hpp", "#include \"game/bot/ai_character.hpp\"\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.text);
    EXPECT_EQ(!violations(c.file, c.text).empty(), c.broken);
  }
  EXPECT_EQ(violations("game/player/player.cpp", "\n#include <box2d/box2d.h>\n").front(),
            "game/player/player.cpp:2: box2d/box2d.h (only engine/ includes box2d/)");
}

TEST(LayeringTest, NoFileOfTheTreeIncludesAcrossItsLayer) {
  // With a wrong root the folders below would just be skipped and no violation could be found, so
  // the test stops here and prints the path.
  ASSERT_TRUE(fs::is_directory(kSourceRoot / "engine")) << kSourceRoot;
  std::size_t scanned = 0;
  for (const char* top :
       {"engine", "platform", "sdk", "game", "match", "app", "tools", "tests", "bench"}) {
    if (!fs::is_directory(kSourceRoot / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / top)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      // The path is made relative and written with forward slashes on any platform, because the
      // layer prefixes are compared in that form.
      const std::string file = fs::relative(entry.path(), kSourceRoot).generic_string();
      // Does not end the test, so one run lists the violations of the whole tree.
      for (const std::string& v : violations(file, text)) ADD_FAILURE() << v;
      ++scanned;
    }
  }
  // A floor well above zero, so that a scan that found hardly any sources cannot pass as a
  // success.
  EXPECT_GT(scanned, 100u);
}

}  // namespace
