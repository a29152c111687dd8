#include "sdk/core/promo/popup_my_open_ads.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "sdk/core/platform/game_helper.hpp"

namespace rodove::sdk {

void PopupMyOpenAds::initAds(const MyOpenAdsOb& ad, std::function<void(int)> cb) {
  myads = ad;
  cbShow = std::move(cb);
  if (myads.texture && imgContent) imgContent->sprite = myads.texture;
}

void PopupMyOpenAds::onclickAds() {
  gameObject().setActive(false);
  GameHelper* helper = GameHelper::Instance();
  if (!helper) return;
  if (myads.gameId.starts_with("http")) {
    helper->gotoLink(myads.gameId);
  } else {
    helper->gotoStore(myads.gameId);
  }
}

void PopupMyOpenAds::onClickClose() {
  gameObject().setActive(false);
}

void PopupMyOpenAds::onEnable() {
  closeReported_ = false;
  if (btClose) btClose->interactable = false;
  startRoutine(wakeClose());
  if (cbShow) cbShow(kShown);
}

void PopupMyOpenAds::onDisable() {
  reportClosed();
}

void PopupMyOpenAds::onDestroy() {
  reportClosed();
}

engine::Routine PopupMyOpenAds::wakeClose() {
  co_await engine::waitSeconds(kCloseDelaySeconds);
  if (btClose) btClose->interactable = true;
}

void PopupMyOpenAds::reportClosed() {
  if (closeReported_) return;
  closeReported_ = true;
  if (cbShow) cbShow(kClosed);
}

}  // namespace rodove::sdk
