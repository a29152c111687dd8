#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class UiButton;
class UiText;
}  // namespace engine

namespace rodove::sdk {

// The update popup that the update check opens: a title, a description, an update button
// that opens the new version's link or store page, and a close button that a forced update
// does without. Main thread.
class UpdateGameController : public engine::Component {
 public:
  engine::UiText* txtTitle = nullptr;
  engine::UiText* txtDes = nullptr;
  engine::GameObject* btClose = nullptr;
  engine::UiButton* btUpdate = nullptr;
  // 1 an optional update, 2 a forced one.
  int statusUpdate = 0;
  // The application id of the store page, and a direct link that goes before it.
  std::string gameidUpdate;
  std::string linkUpdate;

  // Nothing for a version older than this one; else shown over its parent, the close button
  // only for an optional update, the texts only when they have at least 4 characters (else
  // the layout's own stay).
  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                  const std::string& title, const std::string& des);
  // The link (only a web or store one opens) or else the store page; an optional update
  // closes first, a forced one stays open.
  void onClickUpdate();
  // Hides the popup and its parent.
  void onclickClose();
  // Wires the buttons; once, when the popup is built.
  void attachHandlers();
};

}  // namespace rodove::sdk
