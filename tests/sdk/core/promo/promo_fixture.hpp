#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/tiny_png.hpp"

namespace testing_support {

// A first scene with the hub and the platform facade, and a promotion list of games named by
// letter: "A" is "com.zelko.a" with the icon "https://cdn.test/a.png" and no link.
class PromoTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::android::DeviceProfile profile = platform::android::DeviceProfile::defaults();
    profile.answerDelayMs = 0;
    platform::android::DeviceProfile::install(profile);
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
    rodove::sdk::GameHelper::CreateInScene(scene());
    hub = &scene().create("DUViviriv").add<rodove::sdk::DUViviriv>();
  }

  static std::string pkg(char letter) { return std::string("com.zelko.") + letter; }
  static std::string icon(char letter) {
    return std::string("https://cdn.test/") + letter + ".png";
  }
  static std::string gameJson(char letter, const std::string& link = "") {
    const std::string name(1, letter);
    return R"({"name":"Game )" + name + R"(","pkg":")" + pkg(letter) + R"(","appid":"id)" + name +
           R"(","icon":")" + icon(letter) + R"(","link":")" + link + R"(","des":"The game )" +
           name + R"("})";
  }
  static void storeList(const std::string& letters) {
    std::string games;
    for (char letter : letters) games += (games.empty() ? "" : ",") + gameJson(letter);
    prefs().setString("cf_game_promo", R"({"games":[)" + games + "]}");
  }
  static void setWill(char letter) { prefs().setString("mem_game_will_promo", pkg(letter)); }
  static std::string will() { return prefs().getString("mem_game_will_promo", "<none>"); }
  // Marks a game clicked now.
  static void clicked(char letter) {
    prefs().setString("mem_game_promo_click",
                      prefs().getString("mem_game_promo_click", "") + ";" + pkg(letter) + "," +
                          std::to_string(rodove::sdk::GameHelper::CurrentTimeMilisReal()));
  }
  static rodove::sdk::PrefsBase& prefs() { return rodove::sdk::PrefsBase::Instance(); }
  // Puts the game's icon in the image cache, as an earlier download would have.
  static void cacheIcon(char letter) {
    rodove::sdk::DownLoadUtil::checkDirecCache();
    std::ofstream(rodove::sdk::DownLoadUtil::pathCache() + "/" +
                      rodove::sdk::ImageLoader::url2nameData(icon(letter), 1),
                  std::ios::binary)
        .write(reinterpret_cast<const char*>(kTwoPixelPng), sizeof(kTwoPixelPng));
  }
  // The links the phone was asked to open, oldest first.
  static std::vector<std::string> opened() {
    std::vector<std::string> links;
    for (const auto& call : platform::android::HelperLibrary::calls("startActivity")) {
      links.push_back(call.args.at(0));
    }
    return links;
  }

  // The packages of a list of games, for comparing.
  static std::vector<std::string> packages(const std::vector<rodove::sdk::PromoGameOb>& games) {
    std::vector<std::string> result;
    for (const auto& game : games) result.push_back(game.pkg);
    return result;
  }

  rodove::sdk::DUViviriv* hub = nullptr;
};

}  // namespace testing_support
