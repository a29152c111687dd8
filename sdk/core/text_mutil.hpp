#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "sdk/core/format_text.hpp"
#include "sdk/core/state_cap_text.hpp"
#include "sdk/core/type_text.hpp"

namespace engine {
class GameObject;
}

namespace rodove::sdk {

// A localised label: sits on an object with a UiText and sets it from the localisation layer
// by `key`. The fields are the scene's; set them before the object is first active. Main
// thread.
class TextMutil : public engine::Component {
 public:
  std::string key;
  TypeText typeText = TypeText::Text_UI;
  StateCapText stateCap = StateCapText::None;
  // True while the object is active.
  bool isView = false;
  bool setOnStart = false;
  bool setOnAwake = false;
  FormatText stateFormat = FormatText::None;
  std::string objectFormat;
  // The font is replaced once, when the layer asks for it.
  bool isChangeFont = false;

  // Gives every label under `root`, inactive ones included, whose layout names a key a
  // TextMutil of that key that sets it when the label first becomes active; a label that has
  // one keeps it. The game's screens and popups call it as they are built.
  static void attachToLabels(engine::GameObject& root);

  // Sets the label from its key; false without a key or when setting throws (logged). A key
  // without a string keeps what the label reads, so an empty table blanks no label.
  bool setText();
  // The same; the layer has one key per label, so `key` is not used.
  bool setText(const std::string& key);
  void Initialized(bool isSetStart, bool isSetAwake);
  // Scales the label by SDKManager's fontSize, once, while isChangeFont is set.
  void changeFont();

  // When the object is created: sets the text when setOnAwake.
  void awake() override;
  // When the object is first active: joins the layer's list (and sets the text when
  // setOnStart).
  void start() override;
  void onEnable() override;
  void onDisable() override;
  // Leaves the layer's list; the layer may already be gone at shut-down.
  void onDestroy() override;
};

}  // namespace rodove::sdk
