#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace rodove::sdk {

// The no-connection popup that the connection gate opens: a title, a message, a retry and a
// close button. It covers the game while open, so the player's way back is one of its
// buttons. Main thread.
class PopupNoConnectionCtr : public engine::Component {
 public:
  static constexpr const char* kDefaultTitle = "Warning!";
  static constexpr const char* kDefaultMessage =
      "Can't load new levels from server. Please check the connection and try again";

  engine::UiText* title = nullptr;
  engine::UiText* msgtxt = nullptr;
  engine::UiButton* btRetry = nullptr;
  engine::UiButton* btClose = nullptr;

  // Shows the texts; one missing or shorter than 6 characters gives way to the standard text.
  void show(const std::string& ti, const std::string& msg);
  // Closes once the network is back; offline the popup stays as it is.
  void onClickRetry();
  void onClickClose();
  // Wires the buttons; once, when the popup is built.
  void attachHandlers();
};

}  // namespace rodove::sdk
