#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"
#include "sdk/core/promo/promo_game_ob.hpp"

namespace engine {
class UiButton;
class UiImage;
struct Sprite;
}  // namespace engine

namespace rodove::sdk {

// One promotion tile: a button showing a promoted game's icon, and its other pictures as a
// slideshow once they have all arrived. A click goes to DUViviriv::onClickPromoGame. Main
// thread; pictures come through the image loader, so a tile destroyed or given another game
// meanwhile drops what arrives late.
//
// The engine ends a tile's deferred steps when the tile is hidden, so hiding it stops the
// slideshow (isani false) and showing it again starts it afresh from the first picture.
class PromoGame final : public engine::Component {
 public:
  // Seconds a slide stays, and the first picture's pause after the last one (scaled time).
  static constexpr double kSlideSeconds = 0.3;
  static constexpr double kRoundPauseSeconds = 3.5;
  // The size asked of the image loader.
  static constexpr int kIconSize = 100;

  std::optional<PromoGameOb> gameOb;
  engine::UiButton* uiBt = nullptr;
  engine::UiImage* uiImg = nullptr;
  // Shown while the first picture loads; may be null (the image's own colour shows).
  std::shared_ptr<engine::Sprite> spDefault;
  // The slide shown.
  int idxImg = 0;
  // The slideshow runs.
  bool isani = false;
  // The first picture is shown.
  bool isLoadOk = false;

  void intitGame(engine::UiButton* bt, engine::UiImage* img, const PromoGameOb& g);
  // Takes the game (the slideshow of another game stops) and makes the button click it.
  void intitGame(const PromoGameOb& g);
  // With sp2: shows it as the first picture, shows the tile and loads the other pictures.
  // Without: shows spDefault and loads the first picture, continuing when it arrives (a
  // failed download leaves the default picture). Nothing without an image or a game's picture.
  void show(std::shared_ptr<engine::Sprite> sp2 = nullptr);
  void onclickOtherGame();

 protected:
  // Records an impression when the first picture is shown, and starts the slideshow again
  // when its pictures are all there.
  void onEnable() override;
  // The engine has ended the slideshow's step.
  void onDisable() override;

 private:
  void loadOtherSlides();
  void startSlideshow();
  bool slidesReady() const;
  void showSlide(int index);
  engine::Routine slideshow();

  engine::EventToken clickToken_{};
  engine::UiButton* wiredButton_ = nullptr;
  // Raised by every intitGame, so pictures asked for an earlier game are dropped.
  int generation_ = 0;
  engine::RoutineId slideshowId_ = 0;
};

}  // namespace rodove::sdk
