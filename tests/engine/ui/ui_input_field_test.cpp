/*
 * Drives a text field through injected pointer, key and text input, and checks its text, its label
 * and the endEdit event. The fixture builds canvas, field and label and collects every ended text
 * in a list. Injected input is only checked after a step, because the field handles it during a
 * frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_input_field.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "tests/support/engine_test.hpp"

namespace {

// A name field in the middle of the screen, 400 x 100.
class UiInputFieldTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1920, 1080);
    auto& canvas = scene().create("ui");
    canvas.add<engine::UiCanvas>();
    auto& object = scene().create("NameField", &canvas.transform());
    object.add<engine::UiRect>().size = {400, 100};
    object.add<engine::UiImage>();
    field = &object.add<engine::UiInputField>();
    field->textComponent = &scene().create("Label", &object.transform()).add<engine::UiText>();
    field->endEdit.subscribe([this](const std::string& text) { ended.push_back(text); });
    field->setText("YOU");
  }

  // Down and up get a frame each, so the field sees a press and then a release and not both at
  // once.
  void tap(glm::vec2 at) {
    engine::Input::injectPointerDown(at);
    step();
    engine::Input::injectPointerUp(at);
    step();
  }
  void press(engine::Key key) {
    engine::Input::injectKeyDown(key);
    step();
    engine::Input::injectKeyUp(key);
    step();
  }

  engine::UiInputField* field = nullptr;
  std::vector<std::string> ended;
};

TEST_F(UiInputFieldTest, ATapEditsTypedLettersGoInAndATapElsewhereEndsTheEdit) {
  tap({960, 540});
  ASSERT_TRUE(field->isFocused());
  // The bar is the caret: it shows in the label during an edit but is never part of text().
  EXPECT_EQ(field->textComponent->text, "YOU|");
  engine::Input::injectText("Kai");
  step();
  EXPECT_EQ(field->text(), "YOUKai");
  // Still empty, so neither the setText in the fixture nor the typing raised endEdit.
  EXPECT_TRUE(ended.empty());
  tap({100, 100});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"YOUKai"}));
  EXPECT_EQ(field->textComponent->text, "YOUKai");
  // Typing with no edit going changes nothing.
  engine::Input::injectText("x");
  step();
  EXPECT_EQ(field->text(), "YOUKai");
}

TEST_F(UiInputFieldTest, LettersOfSeveralBytesAreCountedAndRemovedWhole) {
  field->characterLimit = 5;
  field->beginEdit();
  engine::Input::injectText("\xC3\xA9\xC3\xA9\xC3\xA9");  // three e-acute after "YOU"
  step();
  // Three letters are there already, so a limit of 5 leaves room for two of the three typed: 5
  // letters in 7 bytes.
  EXPECT_EQ(field->text(), "YOU\xC3\xA9\xC3\xA9");
  press(engine::Key::Backspace);
  // One key press takes both bytes of the last letter; removing a single byte would leave broken
  // UTF-8.
  EXPECT_EQ(field->text(), "YOU\xC3\xA9");
  press(engine::Key::Escape);
  // Escape ends the edit and reports the text as it stands, without going back to "YOU".
  EXPECT_EQ(ended, (std::vector<std::string>{"YOU\xC3\xA9"}));
}

}  // namespace
