/*
 * Edits a UTF-8 string letter by letter while focused and mirrors it into the text component. A
 * click sets the focus; each update then applies typed text, Backspace and the end conditions, in
 * that order. Disabling the component during an edit finishes it like Enter does, so listeners
 * still get the text.
 */
#include "engine/ui/ui_input_field.hpp"

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"

namespace engine {
namespace {

bool continuesLetter(char byte) {
  // UTF-8 continuation bytes start with the bits 10, so the two bytes C3 A9 count as one letter,
  // by the first.
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t letterCount(const std::string& text) {
  std::size_t letters = 0;
  for (char byte : text) letters += continuesLetter(byte) ? 0 : 1;
  return letters;
}

void dropLastLetter(std::string& text) {
  while (!text.empty() && continuesLetter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void UiInputField::setText(const std::string& text) {
  text_ = text;
  show();
}

void UiInputField::beginEdit() {
  if (focused_) return;
  focused_ = true;
  justFocused_ = true;
  show();
}

void UiInputField::pointerClick(const UiPointer& /*pointer*/) {
  beginEdit();
}

void UiInputField::update() {
  if (!focused_) return;
  // Saved before the reset, so the press that began the edit cannot also end it as a press
  // elsewhere.
  const bool fresh = justFocused_;
  justFocused_ = false;
  const std::string& typed = Input::textTyped();
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t end = i + 1;
    while (end < typed.size() && continuesLetter(typed[end])) ++end;
    // Checked for each letter, so a long input is cut at the limit rather than refused whole.
    if (characterLimit == 0 || letterCount(text_) < characterLimit) {
      text_.append(typed, i, end - i);
    }
    i = end;
  }
  if (Input::pressed(Key::Backspace)) dropLastLetter(text_);
  show();
  const UiRect* rect = gameObject().get<UiRect>();
  const bool pressedElsewhere = !fresh && Input::pointerDown() && rect &&
                                !rect->containsScreenPoint(Input::pointerPosition());
  if (Input::pressed(Key::Enter) || Input::pressed(Key::Escape) || pressedElsewhere) finishEdit();
}

void UiInputField::onDisable() {
  if (focused_) finishEdit();
}

void UiInputField::finishEdit() {
  // Cleared before the event, so the caret is gone and a handler can begin a new edit.
  focused_ = false;
  show();
  endEdit.raise(text_);
}

void UiInputField::show() {
  // The caret is added to the shown copy only and never enters the stored text.
  if (textComponent) textComponent->text = focused_ ? text_ + "|" : text_;
}

}  // namespace engine
