#include "sdk/core/promo/my_open_ads_static_ctrl.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_image.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/platform/game_helper.hpp"

namespace rodove::sdk {

void MyOpenAdsStaticCtrl::initAds(bool close, const std::string& imgurl,
                                  const std::string& linkstore) {
  link = linkstore;
  if (btCclose) btCclose->setActive(false);
  if (close && gameObject().activeInHierarchy()) startRoutine(showClose());
  ImageLoader::LoadImageSprite(imgurl, kImageWidth, kImageHeight,
                               [self = handleAs<MyOpenAdsStaticCtrl>()](auto sprite) {
                                 MyOpenAdsStaticCtrl* popup = self.get();
                                 if (popup && sprite && sprite->image && popup->imgBg) {
                                   popup->imgBg->sprite = sprite->image;
                                 }
                               });
}

void MyOpenAdsStaticCtrl::onClickAds() {
  if (isClose) OnCloseClick();
  if (GameHelper* helper = GameHelper::Instance()) helper->gotoLink(link);
}

engine::Routine MyOpenAdsStaticCtrl::showClose() {
  co_await engine::waitSeconds(kCloseDelaySeconds);
  if (btCclose) btCclose->setActive(true);
}

}  // namespace rodove::sdk
