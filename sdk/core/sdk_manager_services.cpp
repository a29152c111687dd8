// SDKManager: the wait popup, the connection gate, the rate and update popups, the level
// hooks, the more-games list, low memory and the screenshot.
#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/resources.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/net/reachability.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/ui_rect.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/api/log_event_api.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/game_res.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "sdk/core/sdk_manager_keys.hpp"
#include "sdk/core/sdk_util.hpp"
#include "sdk/core/ui/popup_no_connection_ctr.hpp"
#include "sdk/core/ui/rate_popup_ctl.hpp"
#include "sdk/core/ui/update_game_controller.hpp"

namespace rodove::sdk {
namespace {

namespace keys = sdk_manager_keys;

constexpr int kWaitShowFullFrames = 90;
constexpr float kTabletPopupScale = 0.9f;
// A level shorter than this does not move the special conditions.
constexpr float kSpecialConMinSeconds = 10.0f;
// A link shorter than this is no image link.
constexpr std::size_t kMinImageLinkLength = 11;
// The more-games button and icons are preloaded at this size, in pixels.
constexpr int kMoreGameIconSize = 100;

// The popup a template builds under `parent`, with its controller; logged and null when the
// parent or the template is missing.
template <class T>
T* openPopup(const char* path, engine::GameObject* parent) {
  // A null parent is an accepted input, so callers pass a handle's get() or parentOf() straight in
  // and test only the returned controller.
  if (!parent) {
    engine::logWarning(fmt::format("mysdk: sdkmanager has no parent for {}", path));
    return nullptr;
  }
  engine::GameObject* built = engine::Resources::instantiate(path, &parent->transform());
  T* controller = built ? built->get<T>() : nullptr;
  if (!controller) engine::logWarning(fmt::format("mysdk: sdkmanager cannot open {}", path));
  return controller;
}

// Tablets show the popups a little smaller.
void scaleForTablet(engine::GameObject& popup) {
  // Works on the first child and leaves the root's own scale alone. It sets an absolute scale
  // instead of multiplying, so a repeated call would not shrink the popup further. A popup without
  // children is left as it is.
  if (!SdkUtil::isiPad()) return;
  const auto& children = popup.transform().children();
  if (children.empty()) return;
  children.front()->localScale = {kTabletPopupScale, kTabletPopupScale, 1.0f};
}

// Null for a null object and also for one at the top of its scene. openPopup turns either case
// into a warning that names the template.
engine::GameObject* parentOf(engine::GameObject* object) {
  engine::Transform* parent = object ? object->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

// "level_boss_007_win": the mode as prefix, the level in three digits at least.
std::string levelEvent(const std::string& mode, int lv, const char* word) {
  // An empty mode drops the prefix and its underscore, so level 7 gives "level_007_win". The width
  // of three is a minimum: level 1234 gives "level_1234_win".
  const std::string prefix = mode.empty() ? "" : mode + "_";
  return fmt::format("level_{0}{1:03d}_{2}", prefix, lv, word);
}

bool isHttps(const std::string& link) {
  return link.rfind("https://", 0) == 0;
}

// Only https links of the more-games list are fetched: the list comes from remote
// configuration.
bool refusesMoreGameLink(const std::string& link) {
  if (isHttps(link)) return false;
  engine::logWarning("mysdk: Sdkmanager downMoreGame refuses a link that is not https: " + link);
  return true;
}

}  // namespace

void SDKManager::showWait4ShowFull() {
  // The countdown is set before the popup is looked up, so it runs even when there is no popup
  // object. A repeated call starts it again from the full count.
  isShowWaitShowfull = kWaitShowFullFrames;
  engine::GameObject* popup = PopupShowFirstAds.get();
  if (!popup) return;
  popup->setActive(true);
  const auto& children = popup->transform().children();
  // The indicator is found by position, so the order of the popup's children matters. A popup with
  // fewer than two children just shows without it.
  if (children.size() > 1) children[1]->gameObject().setActive(true);
}

// Unlike showWait4ShowFull, this starts no countdown. When none is running, closeWaitShowFull
// ignores the popup shown here, and hideWaitPopup is the call that takes it down.
void SDKManager::showWaitCommon() {
  engine::GameObject* popup = PopupShowFirstAds.get();
  if (!popup) return;
  popup->setActive(true);
  const auto& children = popup->transform().children();
  if (children.size() > 1) children[1]->gameObject().setActive(false);
}

void SDKManager::closeWaitShowFull() {
  // Acts only while a countdown is running, so a popup raised by showWaitCommon alone stays open.
  // Clearing the count first leaves the popup and the countdown ended together.
  if (isShowWaitShowfull < 1) return;
  isShowWaitShowfull = 0;
  hideWaitPopup();
}

bool SDKManager::isWaitPopupUp() const {
  if (isShowWaitShowfull > 0) return true;
  const engine::GameObject* popup = PopupShowFirstAds.get();
  return popup && popup->activeSelf();
}

void SDKManager::hideWaitPopup() {
  if (engine::GameObject* popup = PopupShowFirstAds.get()) popup->setActive(false);
}

bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
  if (engine::Reachability::isReachable()) return true;
  // Reaching either threshold is enough to require a connection. With the default limits of 10
  // launches and level 50, an offline player on launch 3 at level 12 may go on, while launch 10 at
  // level 12, or launch 3 at level 50, gets the popup.
  if (keys::kCountPlay.get() >= keys::kCountOpenCheckCon.get() ||
      GameRes::LevelCommon() >= keys::kLevelCheckCon.get()) {
    showPopupNotConnection(title, msg);
    return false;
  }
  // Early launches and low levels may play offline.
  return true;
}

void SDKManager::showPopupNotConnection(const std::string& title, const std::string& msg) {
  // The popup is built on first need and its handle kept, so later calls reuse the object and only
  // replace its texts. Tablet scaling therefore belongs to the build step. If the build fails the
  // handle stays empty and the next call tries again.
  if (!PopupLoseConnection) {
    auto* popup = openPopup<PopupNoConnectionCtr>("Popup/PopupNotConnection",
                                                  parentOf(PopupShowFirstAds.get()));
    if (!popup) return;
    scaleForTablet(popup->gameObject());
    PopupLoseConnection = popup->handleAs<PopupNoConnectionCtr>();
  }
  PopupLoseConnection->gameObject().setActive(true);
  PopupLoseConnection->show(title, msg);
}

bool SDKManager::showRate() {
  engine::logDebug("aaaaa showRate0");
  // A stored 1 blocks the popup. The level list is not consulted here; isShowRate answers that
  // separately, so a caller that wants both conditions has to ask both.
  if (keys::kIsShowRate.get() == 1) return false;
  engine::logDebug("aaaaa showRate1");
  if (!ratePopControl) {
    auto* popup = openPopup<RatePopupCtl>("Popup/PopupRate", parentOf(PopupShowFirstAds.get()));
    if (!popup) return false;
    scaleForTablet(popup->gameObject());
    ratePopControl = popup->handleAs<RatePopupCtl>();
  }
  engine::GameObject& object = ratePopControl->gameObject();
  object.setActive(true);
  // Done at each opening, not just after the build, so a reused popup is fitted to its parent
  // again.
  if (auto* rect = object.get<engine::UiRect>()) rect->fillParent();
  return true;
}

bool SDKManager::isShowRate(int level) const {
  // Wrapping the list and the level in commas makes the search match whole numbers: "6,10" becomes
  // ",6,10,", where level 10 is found but level 1 is not. Spaces are not stripped, so "6, 10"
  // would miss level 10. The empty check must come first because front() and back() need at least
  // one character.
  std::string levels = keys::kLevelsShowRate.get();
  if (levels.empty()) return false;
  if (levels.front() != ',') levels.insert(levels.begin(), ',');
  if (levels.back() != ',') levels.push_back(',');
  return levels.find(fmt::format(",{},", level)) != std::string::npos;
}

void SDKManager::showUpdate(int verup, int status, const std::string& gameid,
                            const std::string& link, const std::string& title,
                            const std::string& des) {
  // Follows the same build-once pattern as the other popups, but under canvasUpdate and without
  // tablet scaling. The arguments go to the controller on each call, so a reused popup receives
  // the new data.
  if (!updateGameController) {
    auto* popup = openPopup<UpdateGameController>("Popup/PopupUpdate", canvasUpdate.get());
    if (!popup) return;
    updateGameController = popup->handleAs<UpdateGameController>();
  }
  updateGameController->showUpdate(verup, status, gameid, link, title, des);
}

void SDKManager::onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where,
                            const std::string& mode, TypeDif type) {
  duarationPlayLv = 0.0f;
  // A level still marked open means that onEndGame was not called for it. That is only logged: the
  // new level starts anyway and overwrites the stored details of the previous one.
  if (statusCheckFollowPlay != 0) {
    engine::logError("mysdk: Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
  }
  statusCheckFollowPlay = 1;
  // These stored values are what onEndGame reads back, since it receives no level, mode or
  // difficulty of its own. Being stored, they also outlive the process if it is killed in the
  // middle of a level.
  keys::kStatusPlay.set(1);
  keys::kLevelPlay.set(lv);
  keys::kModePlay.set(mode);
  keys::kDifficultyPlay.set(static_cast<int>(type));
  DUViviriv::logEvent(levelEvent(mode, lv, "play"));
  // Replays log their own event in addition to "play", so the "play" count includes them.
  if (statusplay == LevelPassStatus::PlayRe) DUViviriv::logEvent(levelEvent(mode, lv, "playre"));
  if (statusplay == LevelPassStatus::PlayAgain) {
    DUViviriv::logEvent(levelEvent(mode, lv, "playagain"));
  }
  Myapi::LogEventApi::Instance().logLevel(lv, mode, type, statusplay, 0, where);
}

void SDKManager::onEndGame(LevelPassStatus stateEnd, const std::string& where) {
  // An end without a matching start is logged and then processed all the same, using the level
  // details stored last.
  if (statusCheckFollowPlay != 1) {
    engine::logError("mysdk: Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
  }
  const int lv = keys::kLevelPlay.get();
  const std::string mode = keys::kModePlay.get();
  const auto dif = static_cast<TypeDif>(keys::kDifficultyPlay.get());
  keys::kStatusPlay.set(0);
  statusCheckFollowPlay = 0;
  // The fraction is dropped before adding, so 12.9 seconds of play add 12 to the stored total.
  const int seconds = static_cast<int>(duarationPlayLv);
  totalTimePlayGame += seconds;
  keys::kTotalPlayTime.set(totalTimePlayGame);

  const char* word = "endother";
  const char* second = nullptr;
  switch (stateEnd) {
    case LevelPassStatus::Win:
      word = "win";
      break;
    // A repeated win logs two events, for example "level_007_win" and "level_007_winagain", so the
    // plain word counts first and repeated wins together. LoseAgain works the same way.
    case LevelPassStatus::WinAgain:
      word = "win";
      second = "winagain";
      break;
    case LevelPassStatus::Lose:
      word = "lose";
      break;
    case LevelPassStatus::LoseAgain:
      word = "lose";
      second = "loseagain";
      break;
    case LevelPassStatus::Skip:
      word = "skip";
      break;
    default:
      break;
  }
  DUViviriv::logEvent(levelEvent(mode, lv, word));
  if (second) DUViviriv::logEvent(levelEvent(mode, lv, second));
  Myapi::LogEventApi::Instance().logLevel(lv, mode, dif, stateEnd, seconds, where);
  // Compares the unrounded time and excludes the limit itself: 10.4 seconds passes although 10 was
  // reported above, while exactly 10 does not.
  if (duarationPlayLv > kSpecialConMinSeconds) {
    if (AdsHelper* ads = AdsHelper::Instance()) {
      ads->checkChangeSpecialCon();
    } else {
      engine::logWarning("mysdk: sdkmanager has no ad facade for the special conditions");
    }
  }
}

void SDKManager::saveMoreGame() {
  engine::logDebug("mysdk: Sdkmanager saveMoreGame");
  std::string text;
  for (std::size_t i = 0; i < listMoreGame.size(); ++i) {
    // The semicolon is the separator that loadMoreGame splits on, so an entry's text must not
    // contain one. An empty list stores an empty text.
    if (i > 0) text += ";";
    text += listMoreGame[i].toString();
  }
  keys::kMoreGameData.set(text);
}

void SDKManager::loadMoreGame() {
  engine::logDebug("mysdk: Sdkmanager loadMoreGame");
  const std::string text = keys::kMoreGameData.get();
  std::size_t from = 0;
  while (from <= text.size()) {
    // When no separator is left, find returns npos and min turns it into the text's length, so the
    // last piece is read too. For "a;b" the pieces are [0,1) and [2,3); from then becomes 4, past
    // the size of 3, and the loop ends.
    const std::size_t end = std::min(text.find(';', from), text.size());
    // A piece that does not parse is skipped and the rest still load. Entries are added behind
    // whatever the list already holds.
    if (auto game = MoreGameOb::fromString(text.substr(from, end - from))) {
      listMoreGame.push_back(std::move(*game));
    }
    from = end + 1;
  }
}

void SDKManager::downMoreGame() {
  engine::logDebug("mysdk: Sdkmanager downMoreGame");
  const std::string button = keys::kMoreGameButton.get();
  if (button.size() >= kMinImageLinkLength && !refusesMoreGameLink(button)) {
    ImageLoader::loadImageTexture(button, kMoreGameIconSize, kMoreGameIconSize, nullptr);
  }
  for (const MoreGameOb& game : listMoreGame) {
    const std::string& playable = game.playAbleAds;
    if (game.isStatic == 1 && !refusesMoreGameLink(playable)) {
      DownLoadUtil::downloadImg(playable, "", nullptr);
    } else if (game.isStatic != 1 && game.playOnClient == 1 && !refusesMoreGameLink(playable)) {
      DownLoadUtil::downloadText(playable, "", nullptr);
    }
    if (!refusesMoreGameLink(game.icon)) {
      ImageLoader::loadImageTexture(game.icon, kMoreGameIconSize, kMoreGameIconSize, nullptr);
    }
  }
}

void SDKManager::onLowMemory() {
  DUViviriv::logEvent("app_low_mem");
  // The engine keeps no asset cache to release: templates are built on demand.
  if (keys::kUnloadWhenLowMem.get() == 1) engine::logDebug("mysdk: sdkmanager unload unused");
}

void SDKManager::Screenshot(std::function<void(std::shared_ptr<engine::Image>)> cb) {
  engine::logDebug("mysdk: Sdkmanager Screenshot");
  // There is a single slot for the callback, so a second request before the capture replaces the
  // first one's callback.
  _cb = std::move(cb);
  startRoutine(captureAtEndOfFrame());
}

engine::Routine SDKManager::captureAtEndOfFrame() {
  co_await engine::endOfFrame();
  std::shared_ptr<engine::Image> image;
  engine::RenderService* render = engine::RenderService::current();
  const std::filesystem::path file = engine::Engine::current().dataPath() / "screenshot.tmp.png";
  // The picture passes through a temporary file, which must be loaded before it is removed below.
  // Without a render service, or when the capture fails, image stays null and the callback still
  // runs.
  if (render && render->screenshot(file)) image = engine::Image::loadFile(file);
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing, so the callback is still
  // reached.
  std::filesystem::remove(file, ec);
  // The slot is emptied before the call, so a callback that itself asks for another screenshot
  // does not have its new request wiped.
  auto callback = std::move(_cb);
  _cb = nullptr;
  if (callback) callback(image);
}

}  // namespace rodove::sdk
