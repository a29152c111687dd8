#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "sdk/core/ui/singleton_popup.hpp"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace rodove::sdk {

// A static house ad on the SDK's popup stack: a portrait picture fetched by URL and a close
// button that appears 3 s after it opens, when the ad may be closed. Main thread.
class MyOpenAdsStaticCtrl final : public GamePlugins::SingletonPopup<MyOpenAdsStaticCtrl> {
 public:
  // Seconds before the close button shows (scaled time).
  static constexpr double kCloseDelaySeconds = 3.0;
  static constexpr int kImageWidth = 720;
  static constexpr int kImageHeight = 1280;

  // A click closes the popup before the link opens.
  bool isClose = true;
  engine::GameObject* btCclose = nullptr;
  engine::UiImage* imgBg = nullptr;
  std::string link;

  // Keeps the link, hides the close button (shown 3 s later when `close`), and loads the
  // picture into imgBg when one arrives.
  void initAds(bool close, const std::string& imgurl, const std::string& linkstore);
  // Opens the link: a web or store one only.
  void onClickAds();

 private:
  engine::Routine showClose();
};

}  // namespace rodove::sdk
