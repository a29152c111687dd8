#include "sdk/core/ui/popup_no_connection_ctr.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/net/reachability.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/ui/popup_stretch.hpp"

namespace rodove::sdk {
namespace {

constexpr std::size_t kMinTextLength = 6;

}  // namespace

void PopupNoConnectionCtr::show(const std::string& ti, const std::string& msg) {
  stretchOverParent(gameObject());
  if (title) title->text = ti.size() < kMinTextLength ? kDefaultTitle : ti;
  if (msgtxt) msgtxt->text = msg.size() < kMinTextLength ? kDefaultMessage : msg;
}

void PopupNoConnectionCtr::onClickRetry() {
  if (!engine::Reachability::isReachable()) {
    engine::logDebug("mysdk: popup no connection, still offline");
    return;
  }
  onClickClose();
}

void PopupNoConnectionCtr::onClickClose() {
  gameObject().setActive(false);
}

void PopupNoConnectionCtr::attachHandlers() {
  if (btRetry) btRetry->clicked.subscribe([this] { onClickRetry(); });
  if (btClose) btClose->clicked.subscribe([this] { onClickClose(); });
}

}  // namespace rodove::sdk
