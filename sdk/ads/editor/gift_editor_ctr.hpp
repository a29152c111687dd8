#pragma once

#include "engine/core/component.hpp"

namespace engine {
class UiText;
}  // namespace engine

namespace rodove::sdk {

// The simulated rewarded ad's panel: its text, filled in when the panel is built. Main
// thread.
class GiftEditorCtr : public engine::Component {
 public:
  engine::UiText* txt = nullptr;
};

}  // namespace rodove::sdk
