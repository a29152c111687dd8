#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace engine {
class Scene;
class UiText;
}  // namespace engine

namespace rodove::sdk {

// The no-connection popup: a title, a message and a close button.
class PopupNoConnectionCtr : public engine::Component {
 public:
  engine::UiText* title = nullptr;
  engine::UiText* msgtxt = nullptr;

  // Shows the texts; one shorter than 6 characters gives way to the standard text.
  void show(const std::string& ti, const std::string& msg);
};

// The five-star rate popup: stars, a rate and a close button. Its clicks join with the
// popups' behaviour.
class RatePopupCtl : public engine::Component {
 public:
  int countStar = 0;
};

// The update popup: a title, a description and close and update buttons.
class UpdateGameController : public engine::Component {
 public:
  engine::UiText* txtTitle = nullptr;
  engine::UiText* txtDes = nullptr;
  // 1 an optional update, 2 a forced one.
  int statusUpdate = 0;
  std::string gameidUpdate;
  std::string linkUpdate;

  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                  const std::string& title, const std::string& des);
};

// The SDK's popup templates by resource path: "Popup/PopupSplashLoading",
// "Popup/PopupNotConnection", "Popup/PopupRate", "Popup/PopupUpdate", built from the layouts
// under assets/ui/sdk/. Once after building each engine. Main thread.
void registerSdkPopupTemplates();

}  // namespace rodove::sdk
