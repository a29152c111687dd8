#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/net/reachability.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/text_measure.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "engine/ui/ui_tree.hpp"
#include "game/bot/ai_character.hpp"
#include "game/character/controller.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/popup.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/setting_popup.hpp"
#include "match/ui/ui_manager.hpp"
#include "match/ui/win_challenge.hpp"
#include "platform/odeeo/audio_ad_logo.hpp"
#include "platform/odeeo/audio_ad_unit.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/ads/editor/ads_editor_ctr.hpp"
#include "sdk/ads/editor/ads_editor_panels.hpp"
#include "sdk/ads/editor/loading_ads_ctr.hpp"
#include "sdk/ads/placement/ad_audio_helper.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/base_ad_canvas.hpp"
#include "sdk/ads/placement/base_ad_canvas_object.hpp"
#include "sdk/ads/placement/billboard_surface.hpp"
#include "sdk/ads/placement/odeeo_ad.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/promo/list_other_game.hpp"
#include "sdk/core/promo/promo_game.hpp"
#include "sdk/core/promo/wrapper_bt_other_game.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "sdk/core/ui/popup_no_connection_ctr.hpp"
#include "sdk/core/ui/rate_popup_ctl.hpp"
#include "sdk/core/ui/splash_loading_ctr.hpp"
#include "sdk/core/ui/update_game_controller.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::GameManager;
using Battle::ScreenName;

// Device pixels: x0, y0 is the upper left corner and x1, y1 the lower right. The text names the
// box in failure messages.
struct Box {
  std::string text;
  float x0, y0, x1, y1;
};

// The SDK's popups are drawn on its canvas's layer, over the game's.
constexpr int kSdkCanvasLayer = 200;

// The boxes of the screen-space texts of the last frame on `fromLayer` and above, in device
// pixels.
std::vector<Box> textBoxes(const engine::RenderFrame& frame, int fromLayer) {
  std::vector<Box> boxes;
  for (const engine::DrawCommand& c : frame.commands) {
    if (c.kind != engine::DrawCommand::Kind::Text || c.paint.space != engine::DrawSpace::Screen ||
        c.paint.layer < fromLayer)
      continue;
    if (c.text.find_first_not_of(' ') == std::string::npos || c.paint.color.a <= 0.0f) continue;
    const glm::vec2 size = engine::measureText(c.text, c.textHeight);
    const glm::vec2 at = c.points.at(0);
    // Device y grows downwards; the pivot counts from the box's bottom.
    const float left = at.x - c.pivot.x * size.x;
    const float top = at.y - (1.0f - c.pivot.y) * size.y;
    boxes.push_back({c.text, left, top, left + size.x, top + size.y});
  }
  return boxes;
}

// The game as a player sees it, at a phone's two common sizes, headless.
class ScreensScreenshotTest : public testing_support::EngineTest,
                              public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(GetParam().x, GetParam().y);
    // The SDK's objects as the first scene builds them, its splash off.
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
    scene().create("AdsHelper").add<rodove::sdk::AdsHelper>();
    rodove::sdk::GameHelper::CreateInScene(scene());
    sdk = &rodove::sdk::SDKManager::CreateInScene(scene());
    sdk->flagShowSplashLoading = 0;
    built = Battle::ArenaScene::BuildGame(scene());
    step();
    game = GameManager::Instance();
    ui = Battle::UIManager::Instance();
    // The daily reward opens over the menu on a first start.
    for (Battle::Popup* popup : Battle::PopupManager::Instance()->popups) {
      if (popup->gameObject().activeSelf()) popup->Hide();
    }
    step();
  }

  // The frame as drawn is not blank and no two of its texts overlap; with a `popup`, only its
  // texts (on the SDK's layer) and its buttons are looked at, and each of its texts must stay
  // inside its own box and the panel or button it stands on.
  void expectReadable(const std::string& name, engine::GameObject* popup = nullptr) {
    SCOPED_TRACE(name);
    engine::RenderService* render = engine::RenderService::current();
    ASSERT_NE(render, nullptr);
    const std::filesystem::path file = dataPath() / (name + "_" + std::to_string(GetParam().x) +
                                                     "x" + std::to_string(GetParam().y) + ".png");
    ASSERT_TRUE(render->screenshot(file));
    if (const char* keep = std::getenv("DUNVALE_UI_SHOTS")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    const auto image = engine::Image::loadFile(file);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), GetParam().x);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image->height(); y += 8) {
      for (int x = 0; x < image->width(); x += 8) {
        const engine::Color c = image->pixel(x, y);
        colours.insert(static_cast<std::uint32_t>(c.r * 255) << 16 |
                       static_cast<std::uint32_t>(c.g * 255) << 8 |
                       static_cast<std::uint32_t>(c.b * 255));
      }
    }
    EXPECT_GT(colours.size(), 12u) << "the frame is nearly one colour";

    const std::vector<Box> boxes =
        textBoxes(render->lastFrame(), popup ? kSdkCanvasLayer : INT_MIN);
    EXPECT_GE(boxes.size(), popup ? 2u : 3u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      EXPECT_GE(a.x0, 0.0f) << a.text;
      EXPECT_LE(a.x1, static_cast<float>(image->width())) << a.text;
      EXPECT_GE(a.y0, 0.0f) << a.text;
      EXPECT_LE(a.y1, static_cast<float>(image->height())) << a.text;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& b = boxes[j];
        const bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
        EXPECT_FALSE(overlap) << "\"" << a.text << "\" overlaps \"" << b.text << "\"";
      }
    }
    expectButtonsClear(boxes, static_cast<float>(image->height()), popup);
    if (popup) expectTextsInsideTheirBoxes(*popup);
  }

  static bool isUnder(const engine::GameObject& object, const engine::GameObject* root) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
      if (&t->gameObject() == root) return true;
    }
    return root == nullptr;
  }

  // Each shown text under `root`, as it is set (wrapped and shrunk where it wraps), fits its
  // rectangle and the nearest rectangle above it that shows an image (its panel or button).
  void expectTextsInsideTheirBoxes(engine::GameObject& root) {
    constexpr float kSlack = 0.5f;  // pixels of rounding
    for (engine::UiText* label : scene().findAll<engine::UiText>()) {
      engine::GameObject& object = label->gameObject();
      if (!isUnder(object, &root) || !object.activeInHierarchy() || label->text.empty()) continue;
      SCOPED_TRACE(label->text);
      const engine::ScreenRect box = object.get<engine::UiRect>()->screenRect();
      const engine::UiTextFit fit = label->fitted();
      float widest = 0.0f;
      for (const std::string& line : fit.lines) {
        widest = std::max(widest, engine::measureText(line, fit.fontSize).x);
      }
      EXPECT_LE(widest, box.width + kSlack) << "wider than its box";
      EXPECT_LE(fit.blockHeight(), box.height + kSlack) << "taller than its box";
      const engine::UiImage* under = nullptr;
      for (engine::Transform* t = object.transform().parent(); t && !under; t = t->parent()) {
        under = t->gameObject().get<engine::UiImage>();
      }
      if (!under) continue;
      const engine::ScreenRect panel = under->gameObject().get<engine::UiRect>()->screenRect();
      // The set text is centred in its box (every label here is).
      const float x0 = box.x + (box.width - widest) * 0.5f;
      const float y0 = box.y + (box.height - fit.blockHeight()) * 0.5f;
      EXPECT_GE(x0, panel.x - kSlack) << "leaves " << under->gameObject().name();
      EXPECT_LE(x0 + widest, panel.x + panel.width + kSlack)
          << "leaves " << under->gameObject().name();
      EXPECT_GE(y0, panel.y - kSlack) << "leaves " << under->gameObject().name();
      EXPECT_LE(y0 + fit.blockHeight(), panel.y + panel.height + kSlack)
          << "leaves " << under->gameObject().name();
    }
  }

  // No shown button (under `root`, when given) covers another, nor a text that is not its own
  // label.
  void expectButtonsClear(const std::vector<Box>& texts, float height,
                          const engine::GameObject* root) {
    std::vector<std::pair<engine::UiButton*, Box>> buttons;
    for (engine::UiButton* button : scene().findAll<engine::UiButton>()) {
      const auto* rect = button->gameObject().get<engine::UiRect>();
      if (!rect || !button->gameObject().activeInHierarchy() ||
          !isUnder(button->gameObject(), root))
        continue;
      const engine::ScreenRect r = rect->screenRect();
      if (r.width <= 0.0f || r.height <= 0.0f) continue;
      // Device y grows downwards.
      buttons.push_back({button,
                         {button->gameObject().name(), r.x, height - r.y - r.height, r.x + r.width,
                          height - r.y}});
    }
    // The game's screens have buttons; the splash and the wait popup have none.
    if (!root) {
      EXPECT_FALSE(buttons.empty());
    }
    const auto overlap = [](const Box& a, const Box& b) {
      return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Box& a = buttons[i].second;
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        EXPECT_FALSE(overlap(a, buttons[j].second))
            << a.text << " overlaps " << buttons[j].second.text;
      }
      for (const Box& text : texts) {
        const float cx = (text.x0 + text.x1) * 0.5f;
        const float cy = (text.y0 + text.y1) * 0.5f;
        const bool own = cx > a.x0 && cx < a.x1 && cy > a.y0 && cy < a.y1;
        EXPECT_FALSE(!own && overlap(a, text)) << a.text << " covers \"" << text.text << "\"";
      }
    }
  }

  // A press and release on the middle of the button, a frame each.
  void tap(const engine::UiButton* button) {
    ASSERT_NE(button, nullptr);
    const engine::ScreenRect r = button->gameObject().get<engine::UiRect>()->screenRect();
    const glm::vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    engine::Input::injectPointerDown(at);
    step();
    engine::Input::injectPointerUp(at);
    step();
  }

  // What a tap on the middle of the button would reach.
  bool reachable(const engine::UiButton* button) {
    const engine::ScreenRect r = button->gameObject().get<engine::UiRect>()->screenRect();
    return engine::UiTree::listenerAt(scene(), {r.x + r.width * 0.5f, r.y + r.height * 0.5f}) ==
           &button->gameObject();
  }

  Battle::ArenaScene::Built built;
  rodove::sdk::SDKManager* sdk = nullptr;
  GameManager* game = nullptr;
  Battle::UIManager* ui = nullptr;
};

TEST_P(ScreensScreenshotTest, MenuInGameAndResultsAreDrawnWithoutOverlappingTexts) {
  ASSERT_TRUE(ui->GetScreen(ScreenName::MENU)->gameObject().activeSelf());
  expectReadable("menu");

  // A level with the most fighters: every one on the board and in the ranking.
  Battle::DataManager::currentLevel(16);
  Battle::DataManager::levelSelect(16);
  dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
  run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 1.0);
  ASSERT_EQ(game->currentState, Battle::GAMESTATE::RUNNING);
  expectReadable("ingame");

  // Every enemy out, mobs as well as bots (a copy: each death leaves the list).
  const auto enemies = game->levelController->enemies;
  for (const auto& enemy : enemies) {
    if (Battle::Controller* fighter = enemy.get()) {
      fighter->lifeCount = 1;
      fighter->Die(false);
    }
  }
  // Just after the result opens: its effects and the counting coins are on screen.
  for (int frame = 0; frame < 360 && !ui->GetScreen(ScreenName::WIN)->gameObject().activeSelf();
       ++frame) {
    step();
  }
  ASSERT_TRUE(ui->GetScreen(ScreenName::WIN)->gameObject().activeSelf());
  run(1.1);
  expectReadable("win");

  ui->ActiveScreen(ScreenName::WINBOSS, true, true);
  dynamic_cast<Battle::WinChallenge*>(ui->GetScreen(ScreenName::WINBOSS))->SetStatusChallenge(true);
  run(0.5);
  expectReadable("winboss");
}

TEST_P(ScreensScreenshotTest, AnAudioAdsLogoStandsClearOfTheControlsAndTheHud) {
  AdAudioHelper::CreateInScene(scene());
  ads_helper_keys::kCountFullForPoints.set(4);
  step();
  dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
  // The ad arrives during the countdown and plays on into the fight.
  run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 1.0);
  ASSERT_EQ(game->currentState, Battle::GAMESTATE::RUNNING);
  const auto* odeeo = dynamic_cast<OdeeoAd*>(AdAudioHelper::Instance()->listAdRes.at(0));
  ASSERT_NE(odeeo, nullptr);
  ASSERT_EQ(odeeo->stateShowAd, OdeeoAd::kStateShowing);
  const platform::odeeo::AudioAdLogo* logo = odeeo->adUnit->logo();
  ASSERT_NE(logo, nullptr);
  ASSERT_TRUE(logo->gameObject().activeInHierarchy());
  expectReadable("ingame_audio_ad");

  // Nothing the player presses or reads lies under the logo.
  const engine::ScreenRect at = logo->gameObject().get<engine::UiRect>()->screenRect();
  const auto overlaps = [&](const engine::ScreenRect& r) {
    return at.x < r.x + r.width && r.x < at.x + at.width && at.y < r.y + r.height &&
           r.y < at.y + at.height;
  };
  auto* screen = dynamic_cast<Battle::IngameScreen*>(ui->GetScreen(ScreenName::INGAME));
  ASSERT_NE(screen, nullptr);
  for (const char* path :
       {"Controls/JumpButton", "Controls/DashButton", "Controls/AttackButton",
        "Controls/SkillButton", "Controls/StaticThumb/Left", "Controls/StaticThumb/Left/Hint",
        "Controls/StaticThumb/Right/Hint", "Hud/PlayerBarsBack", "Hud/OpenSetting", "Hud/Timer",
        "Hud/ScoreBoard"}) {
    SCOPED_TRACE(path);
    engine::Transform* part = screen->transform().find(path);
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(overlaps(part->gameObject().get<engine::UiRect>()->screenRect()));
  }
  // Touches go through it to the zones below.
  EXPECT_NE(engine::UiTree::listenerAt(scene(), {at.x + at.width * 0.5f, at.y + at.height * 0.5f}),
            &logo->gameObject());
}

TEST_P(ScreensScreenshotTest, ACampaignLevelShowsItsBillboardsBehindTheFight) {
  AdCanvasHelper& billboards = AdCanvasHelper::CreateInScene(scene());
  step();
  Battle::DataManager::currentLevel(3);
  Battle::DataManager::levelSelect(3);
  dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
  // The boards' content arrives during the countdown.
  run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 1.0);
  ASSERT_EQ(game->currentState, Battle::GAMESTATE::RUNNING);
  std::vector<BaseAdCanvasObject*> shown;
  for (const auto& [kind, provider] : billboards.listAdUse) {
    for (BaseAdCanvasObject* board : provider->allBillboards()) {
      if (board->gameObject().activeInHierarchy()) shown.push_back(board);
    }
  }
  ASSERT_EQ(shown.size(), 2u) << "level 3 has two ad points";
  for (BaseAdCanvasObject* board : shown) {
    EXPECT_TRUE(board->isLoaded());
    // Outside the level, so that its teardown leaves them to their pools.
    EXPECT_FALSE(board->transform().isChildOf(game->levelController->transform()));
  }
  expectReadable("ingame_billboards");

  // Every face on the screen is drawn, under the fighters and the level's solids; a face wholly
  // off the screen is left out of the frame.
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  int facesOnScreen = 0;
  for (BillboardSurface* face : scene().findAll<BillboardSurface>()) {
    if (!face->isActiveAndEnabled() || !face->shown) continue;
    const glm::vec2 low = camera->worldToScreen(face->worldCenter() - face->worldSize() * 0.5f);
    const glm::vec2 high = camera->worldToScreen(face->worldCenter() + face->worldSize() * 0.5f);
    if (high.x >= 0.0f && low.x <= static_cast<float>(engine::Screen::width()) && high.y >= 0.0f &&
        low.y <= static_cast<float>(engine::Screen::height())) {
      ++facesOnScreen;
    }
  }
  EXPECT_GE(facesOnScreen, 4) << "a board stands in the picture";
  const engine::RenderFrame& frame = engine::RenderService::current()->lastFrame();
  int faces = 0;
  int lowestOther = INT_MAX;
  for (const engine::DrawCommand& c : frame.commands) {
    if (c.paint.space != engine::DrawSpace::World) continue;
    if (c.paint.layer == BillboardSurface::kLayer) {
      ++faces;
    } else if (c.paint.layer > BillboardSurface::kLayer) {
      lowestOther = std::min(lowestOther, c.paint.layer);
    }
  }
  EXPECT_GE(faces, facesOnScreen);
  EXPECT_LE(lowestOther, 0) << "the solids and the fighters stand above the billboards";
}

TEST_P(ScreensScreenshotTest, TheSdkPopupsAreReadableOverTheMenuAndCloseBackToIt) {
  engine::UiButton* play =
      dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton;
  ASSERT_TRUE(reachable(play));

  // From the settings' RATE US, over the settings.
  auto* settings = dynamic_cast<Battle::SettingPopup*>(
      Battle::PopupManager::Instance()->ShowPopup(Battle::PopupName::SETTING));
  ASSERT_NE(settings, nullptr);
  settings->ShowWhere(ScreenName::MENU);
  step();
  tap(settings->buttonRating);
  ASSERT_TRUE(sdk->ratePopControl);
  rodove::sdk::RatePopupCtl& rate = *sdk->ratePopControl.get();
  ASSERT_TRUE(rate.gameObject().activeInHierarchy());
  EXPECT_FALSE(reachable(settings->buttonClose));
  tap(rate.star4);
  expectReadable("popup_rate", &rate.gameObject());
  tap(rate.Close);
  EXPECT_FALSE(rate.gameObject().activeSelf());
  ASSERT_TRUE(reachable(settings->buttonClose));
  tap(settings->buttonClose);
  EXPECT_TRUE(reachable(play));

  // Offline from the tenth launch, PLAY opens the no-connection popup.
  engine::Reachability::setOverride(false);
  rodove::sdk::PrefsBase::Instance().setInt("mem_gl_count_play", 10);
  tap(play);
  ASSERT_TRUE(sdk->PopupLoseConnection);
  rodove::sdk::PopupNoConnectionCtr& offline = *sdk->PopupLoseConnection.get();
  ASSERT_TRUE(offline.gameObject().activeInHierarchy());
  EXPECT_EQ(offline.msgtxt->text, rodove::sdk::PopupNoConnectionCtr::kDefaultMessage);
  expectReadable("popup_no_connection", &offline.gameObject());
  tap(offline.btClose);
  EXPECT_FALSE(offline.gameObject().activeSelf());
  EXPECT_TRUE(reachable(play));
  EXPECT_EQ(game->currentState, Battle::GAMESTATE::STOP);

  // A forced update with a long description: no close button, the text kept in its panel.
  sdk->showUpdate(12, 2, "com.example.dunvale", "",
                  "Dunvale 2 is out: new arenas, new fighters and a boss mode",
                  "This version no longer talks to the game's servers. Update to keep your coins, "
                  "levels and fighters and to meet the new bosses of the old city.");
  step();
  rodove::sdk::UpdateGameController& update = *sdk->updateGameController.get();
  EXPECT_FALSE(update.btClose->activeSelf());
  expectReadable("popup_update", &update.gameObject());
  sdk->showUpdate(12, 1, "com.example.dunvale", "", "", "");
  step();
  expectReadable("popup_update_optional", &update.gameObject());
  tap(update.btClose->get<engine::UiButton>());
  EXPECT_FALSE(update.gameObject().activeInHierarchy());
  EXPECT_TRUE(reachable(play));

  // The wait popup around an interstitial.
  sdk->showWait4ShowFull();
  step();
  expectReadable("popup_wait", sdk->PopupShowFirstAds.get());
  sdk->closeWaitShowFull();
}

TEST_P(ScreensScreenshotTest, TheSplashIsReadableWhileItsBarFills) {
  engine::GameObject* object =
      engine::Resources::instantiate("Popup/PopupSplashLoading", &sdk->CanvasLoading->transform());
  ASSERT_NE(object, nullptr);
  engine::Handle<rodove::sdk::SplashLoadingCtr> splash =
      object->get<rodove::sdk::SplashLoadingCtr>()->handleAs<rodove::sdk::SplashLoadingCtr>();
  splash->showLoading(4.0f, 0, 2.0f);
  run(1.5);
  expectReadable("splash", object);
  run(3.0);
  EXPECT_FALSE(splash);
}

TEST_P(ScreensScreenshotTest, TheSimulatedAdPanelsAreReadableOverTheMenu) {
  rodove::sdk::AdsEditorCtr* editor = rodove::sdk::buildAdsEditor(scene());
  ASSERT_NE(editor, nullptr);
  editor->showFullEditor();
  step();
  expectReadable("ads_editor_full", &editor->gameObject());
  editor->showGiftEditor();
  step();
  expectReadable("ads_editor_gift", &editor->gameObject());
  editor->closeEditor();
  editor->loadingAdsCtr->showPgr([](int) {});
  step();
  expectReadable("ads_editor_loading", &editor->gameObject());
}

// A 100 x 100 icon in its own colour with a lighter band across it.
void cacheIcon(const std::string& url, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const bool band = std::abs(x - y) < 18;
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(band ? (r + 255) / 2 : r),
                               static_cast<std::uint8_t>(band ? (g + 255) / 2 : g),
                               static_cast<std::uint8_t>(band ? (b + 255) / 2 : b), 255});
    }
  }
  rodove::sdk::DownLoadUtil::checkDirecCache();
  const auto icon = engine::Image::fromRgba(100, 100, rgba);
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(icon->savePng(rodove::sdk::DownLoadUtil::pathCache() + "/" +
                            rodove::sdk::ImageLoader::url2nameData(url, 1)));
}

TEST_P(ScreensScreenshotTest, ThePromotionTilesStandClearOfTheMenusButtonsAndTheTopStrip) {
  scene().create("DUViviriv").add<rodove::sdk::DUViviriv>();
  rodove::sdk::ImageLoader::CreateInScene(scene());
  // Four promoted games whose icons an earlier run has cached.
  const std::uint8_t colours[4][3] = {{200, 60, 60}, {60, 140, 210}, {70, 170, 90}, {150, 90, 200}};
  std::string games;
  for (int i = 0; i < 4; ++i) {
    const std::string id = std::to_string(i);
    const std::string url = "https://cdn.test/promo" + id + ".png";
    cacheIcon(url, colours[i][0], colours[i][1], colours[i][2]);
    games += std::string(games.empty() ? "" : ",") + R"({"name":"Game )" + id +
             R"(","pkg":"com.zelko.game)" + id + R"(","appid":"id)" + id + R"(","icon":")" + url +
             R"(","link":"","des":""})";
  }
  rodove::sdk::PrefsBase::Instance().setString("cf_game_promo", R"({"games":[)" + games + "]}");
  // The menu shown again fills its promotion.
  engine::GameObject& menu = ui->GetScreen(ScreenName::MENU)->gameObject();
  menu.setActive(false);
  step();
  menu.setActive(true);
  step();

  const auto rows = scene().findAll<rodove::sdk::ListOtherGame>();
  const auto buttons = scene().findAll<rodove::sdk::WrapperBtOtherGame>();
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(buttons.size(), 1u);
  ASSERT_TRUE(rows[0]->obList->activeInHierarchy());
  std::vector<rodove::sdk::PromoGame*> tiles = rows[0]->listGames;
  tiles.push_back(buttons[0]->gameOther);
  ASSERT_EQ(tiles.size(), 4u);
  // A banner may take the top 60 pixels of a 720-pixel-high screen, scaled.
  const float topStrip = 60.0f * static_cast<float>(GetParam().y) / 720.0f;
  for (rodove::sdk::PromoGame* tile : tiles) {
    SCOPED_TRACE(tile->gameOb ? tile->gameOb->pkg : "no game");
    ASSERT_TRUE(tile->gameObject().activeInHierarchy());
    EXPECT_TRUE(tile->isLoadOk);
    const engine::ScreenRect r = tile->gameObject().get<engine::UiRect>()->screenRect();
    EXPECT_LE(r.y + r.height, static_cast<float>(GetParam().y) - topStrip);
    EXPECT_GE(r.x, 0.0f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_TRUE(reachable(tile->uiBt));
  }
  expectReadable("menu_promo");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreensScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                           // Gives names such as 1280x720; a test name may hold just letters,
                           // digits and underscores.
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
