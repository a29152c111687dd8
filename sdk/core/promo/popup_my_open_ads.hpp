#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "sdk/core/promo/my_open_ads_ob.hpp"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

namespace rodove::sdk {

// A full-screen house ad whose close button wakes 3 s after it shows. cbShow hears 1 when it
// shows and 2, once, when it goes (hidden or destroyed). Main thread.
class PopupMyOpenAds final : public engine::Component {
 public:
  // Seconds the close button stays off (scaled time).
  static constexpr double kCloseDelaySeconds = 3.0;
  static constexpr int kShown = 1;
  static constexpr int kClosed = 2;

  MyOpenAdsOb myads;
  engine::UiButton* btClose = nullptr;
  engine::UiImage* imgCircle = nullptr;
  engine::UiImage* imgTick = nullptr;
  engine::UiImage* imgContent = nullptr;
  std::function<void(int)> cbShow;

  // Keeps both and shows the ad's picture when it has one.
  void initAds(const MyOpenAdsOb& ad, std::function<void(int)> cb);
  // Hides the popup and opens the ad's game: a web address as a link (only a web or store
  // one opens), anything else as a store package.
  void onclickAds();
  void onClickClose();

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  engine::Routine wakeClose();
  void reportClosed();

  bool closeReported_ = true;
};

}  // namespace rodove::sdk
