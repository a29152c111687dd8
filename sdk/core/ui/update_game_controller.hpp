#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace engine {
class UiText;
}  // namespace engine

namespace rodove::sdk {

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

}  // namespace rodove::sdk
