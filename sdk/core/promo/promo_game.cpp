#include "sdk/core/promo/promo_game.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "sdk/core/analytics/apps_flyer_helper_script.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {

void PromoGame::intitGame(engine::UiButton* bt, engine::UiImage* img, const PromoGameOb& g) {
  uiBt = bt;
  uiImg = img;
  intitGame(g);
}

void PromoGame::intitGame(const PromoGameOb& g) {
  gameOb = g;
  gameOb->ListTT.clear();
  idxImg = 0;
  isLoadOk = false;
  ++generation_;
  // The slides of the game before are not this game's.
  if (isani) stopRoutine(slideshowId_);
  isani = false;
  if (wiredButton_) wiredButton_->clicked.unsubscribe(clickToken_);
  wiredButton_ = uiBt;
  if (uiBt) clickToken_ = uiBt->clicked.subscribe([this] { onclickOtherGame(); });
}

void PromoGame::show(std::shared_ptr<engine::Sprite> sp2) {
  if (!uiImg || !gameOb || gameOb->getImg(0).empty()) return;
  if (!sp2) {
    uiImg->sprite = spDefault ? spDefault->image : nullptr;
    ImageLoader::LoadImageSprite(
        gameOb->getImg(0), kIconSize, kIconSize,
        [self = handleAs<PromoGame>(), generation = generation_](auto sprite) {
          PromoGame* tile = self.get();
          if (tile && sprite && tile->generation_ == generation) tile->show(std::move(sprite));
        });
    return;
  }
  isLoadOk = true;
  uiImg->sprite = sp2->image;
  gameOb->ListTT = {sp2};
  gameObject().setActive(true);
  loadOtherSlides();
}

void PromoGame::onclickOtherGame() {
  DUViviriv* hub = DUViviriv::Instance();
  if (gameOb && hub) hub->onClickPromoGame(*gameOb);
}

void PromoGame::onEnable() {
  if (!isLoadOk || !gameOb) return;
  AppsFlyerHelperScript::recordCrossPromoteImpression(gameOb->appid, DUViviriv::kCrossPromoCampaign,
                                                      {{"af_promo_appid", AppConfig::appid}});
  if (!isani && slidesReady()) startSlideshow();
}

void PromoGame::onDisable() {
  isani = false;
}

void PromoGame::loadOtherSlides() {
  const std::size_t count = gameOb->listImgs.size();
  for (std::size_t i = 1; i < count; ++i) {
    gameOb->ListTT.push_back(nullptr);
    ImageLoader::LoadImageSprite(
        gameOb->getImg(i), kIconSize, kIconSize,
        [self = handleAs<PromoGame>(), generation = generation_, i](auto sprite) {
          PromoGame* tile = self.get();
          if (!tile || !sprite || tile->generation_ != generation) return;
          tile->gameOb->ListTT[i] = std::move(sprite);
          if (!tile->isani && tile->slidesReady()) tile->startSlideshow();
        });
  }
}

bool PromoGame::slidesReady() const {
  const auto& slides = gameOb->ListTT;
  return slides.size() >= 2 && slides.size() == gameOb->listImgs.size() &&
         std::all_of(slides.begin(), slides.end(), [](const auto& s) { return s != nullptr; });
}

void PromoGame::startSlideshow() {
  // A hidden tile would have its step ended at once; it starts again when shown.
  if (!gameObject().activeInHierarchy()) return;
  isani = true;
  idxImg = 0;
  slideshowId_ = startRoutine(slideshow());
}

void PromoGame::showSlide(int index) {
  idxImg = index;
  if (uiImg) uiImg->sprite = gameOb->ListTT[static_cast<std::size_t>(index)]->image;
}

engine::Routine PromoGame::slideshow() {
  const int count = static_cast<int>(gameOb->ListTT.size());
  for (;;) {
    for (int index = 0; index < count; ++index) {
      showSlide(index);
      co_await engine::waitSeconds(kSlideSeconds);
    }
    showSlide(0);
    co_await engine::waitSeconds(kRoundPauseSeconds);
  }
}

}  // namespace rodove::sdk
