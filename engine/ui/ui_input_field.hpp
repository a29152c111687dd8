#pragma once

#include <cstddef>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace engine {

class UiText;

// A one-line text entry: a click on its rectangle starts an edit, typed text goes in,
// Backspace takes the last letter out, and Enter, Escape or a press anywhere else ends the
// edit and raises `endEdit` with the text. `textComponent` shows the text (with a caret while
// editing). Main thread.
class UiInputField : public Component, public UiPointerHandler {
 public:
  UiText* textComponent = nullptr;
  // Letters (not bytes) at most; 0 for no limit.
  std::size_t characterLimit = 0;
  Event<const std::string&> endEdit;

  const std::string& text() const { return text_; }
  // Shown at once; raises nothing.
  void setText(const std::string& text);
  bool isFocused() const { return focused_; }
  // What a click does; also for tests and keyboard shortcuts.
  void beginEdit();

  void pointerClick(const UiPointer& pointer) override;

 protected:
  void update() override;
  void onDisable() override;

 private:
  void finishEdit();
  void show();

  std::string text_;
  bool focused_ = false;
  // The click that began the edit is still this frame's press.
  bool justFocused_ = false;
};

}  // namespace engine
