#pragma once

#include "engine/core/component.hpp"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace rodove::sdk {

// The simulated interstitial's panel: its parts, filled in when the panel is built. `bt`
// closes the panel. Main thread.
class FullEditorCtr : public engine::Component {
 public:
  engine::UiButton* bt = nullptr;
  engine::UiImage* img = nullptr;
  engine::UiText* txt = nullptr;
};

}  // namespace rodove::sdk
