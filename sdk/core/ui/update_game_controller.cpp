#include "sdk/core/ui/update_game_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/platform/game_helper.hpp"

namespace rodove::sdk {
namespace {

// Shorter texts and links are taken for missing ones.
constexpr std::size_t kMinLength = 4;
constexpr int kOptional = 1;
constexpr int kForced = 2;

void setShown(engine::GameObject& popup, bool shown) {
  popup.setActive(shown);
  if (engine::Transform* parent = popup.transform().parent()) parent->gameObject().setActive(shown);
}

}  // namespace

void UpdateGameController::showUpdate(int verup, int status, const std::string& gameid,
                                      const std::string& link, const std::string& title,
                                      const std::string& des) {
  if (verup < AppConfig::verapp) return;
  if (btClose) btClose->setActive(status != kForced);
  setShown(gameObject(), true);
  if (txtTitle && title.size() >= kMinLength) txtTitle->text = title;
  if (txtDes && des.size() >= kMinLength) txtDes->text = des;
  statusUpdate = status;
  gameidUpdate = gameid;
  linkUpdate = link;
}

void UpdateGameController::onClickUpdate() {
  if (statusUpdate == kOptional) onclickClose();
  GameHelper* helper = GameHelper::Instance();
  if (!helper) return;
  if (linkUpdate.size() >= kMinLength) {
    helper->gotoLink(linkUpdate);
  } else {
    helper->gotoStore(gameidUpdate);
  }
}

void UpdateGameController::onclickClose() {
  setShown(gameObject(), false);
}

void UpdateGameController::attachHandlers() {
  if (btUpdate) btUpdate->clicked.subscribe([this] { onClickUpdate(); });
  if (btClose) {
    if (auto* button = btClose->get<engine::UiButton>()) {
      button->clicked.subscribe([this] { onclickClose(); });
    }
  }
}

}  // namespace rodove::sdk
