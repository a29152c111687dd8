#include "sdk/core/ui/update_game_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_text.hpp"

namespace rodove::sdk {

void UpdateGameController::showUpdate(int, int status, const std::string& gameid,
                                      const std::string& link, const std::string& title,
                                      const std::string& des) {
  statusUpdate = status;
  gameidUpdate = gameid;
  linkUpdate = link;
  if (txtTitle) txtTitle->text = title;
  if (txtDes) txtDes->text = des;
  gameObject().setActive(true);
}

}  // namespace rodove::sdk
