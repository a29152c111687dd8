#pragma once

#include <vector>

#include "sdk/core/ui/stack_manager_base.hpp"
#include "sdk/core/ui/stack_order.hpp"

namespace GamePlugins {

class BaseScreen;

// The SDK's screen stack: the screens under `parent` on its canvas, the one in front
// (`currentScreen`), the stack of shown ones and the cache of finished ones kept for reuse.
// One per application, kept across scene loads ("Screen/ScreenManager"). Main thread.
class ScreenManager : public StackManagerBase<ScreenManager> {
 public:
  static constexpr const char* kResource = "Screen/ScreenManager";

  BaseScreen* currentScreen = nullptr;
  std::vector<BaseScreen*> screenStacks;
  std::vector<BaseScreen*> cacheScreen;
  // The screens found under `parent` when the manager started.
  std::vector<BaseScreen*> ExistScreen;

  const auto& cached() const { return cacheScreen; }

  template <class T>
  bool CheckStack() const {
    return stack_order::TopIs<T>(screenStacks);
  }

  // The first popup opens over the screens / the last one closes: the current screen loses
  // or regains control.
  void showPopup();
  void hidePopup();
  // A screen going away is dropped from every list.
  void forget(const BaseScreen* screen);

 protected:
  void start() override;
};

}  // namespace GamePlugins
