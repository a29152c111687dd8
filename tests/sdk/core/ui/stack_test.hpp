#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_rect.hpp"
#include "sdk/core/ui/stack_templates.hpp"
#include "tests/support/engine_test.hpp"

namespace testing_support {

// The SDK's screen and popup stacks built from their resources, for screens and popups of a
// test's own kind made under a manager's parent.
class StackTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1920, 1080);
    GamePlugins::registerStackTemplates();
  }

  // A component T on a new inactive object under `parent`, shown only by calls.
  template <class T>
  T& make(engine::Transform* parent, const std::string& name) {
    engine::GameObject& object = scene().create(name, parent, false);
    object.add<engine::UiRect>().fillParent();
    return object.add<T>();
  }

  // Names of a stack's entries, bottom first.
  template <class T>
  static std::vector<std::string> names(const std::vector<T*>& list) {
    std::vector<std::string> out;
    for (const T* item : list) out.push_back(item->gameObject().name());
    return out;
  }
};

}  // namespace testing_support
