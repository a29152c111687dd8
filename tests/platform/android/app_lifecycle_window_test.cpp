#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "platform/android/app_lifecycle.hpp"
#include "platform/android/helper_library.hpp"
#include "tests/platform/android/x_test_display.hpp"
#include "tests/support/engine_test.hpp"

namespace {

// The window's X and D-Bus client libraries keep a few blocks for the life of the process,
// some of them from libraries unloaded again at the window's close, which the leak checker
// cannot tell apart from ours; what the window test allocates is left out of the check (every
// other test still checks the engine's own objects).
void stopCheckingLeaks() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
}
void resumeCheckingLeaks() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
}

using platform::android::AppLifecycle;
using platform::android::HelperLibrary;

constexpr const char* kTitle = "Dunvale focus test";
// How long the X server and the window system get to pass a focus change on (real time).
constexpr std::chrono::seconds kPatience{10};

// Writes down the engine's focus hook.
class FocusRecorder : public engine::Component {
 public:
  std::vector<bool> focus;

 protected:
  void onApplicationFocus(bool focused) override { focus.push_back(focused); }
};

// The game in a window on an X server of its own; a second X client takes the keyboard
// focus away from the game's window and gives it back, as switching windows does.
class AppLifecycleWindowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server_.display().empty()) << "Xvfb did not start: run scripts/setup.sh";
    stopCheckingLeaks();
    for (const char* name : kEnvironment) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("DISPLAY", server_.display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    serviceOptions.headless = false;
    serviceOptions.windowTitle = kTitle;
    EngineTest::SetUp();
    AppLifecycle::CreateInScene(scene());
    engine::GameObject& bridge = scene().create(HelperLibrary::kAdsBridgeObject);
    for (const char* method : {"gameIsResignActive", "gameIsBecomeActive"}) {
      bridge.setMessageHandler(method,
                               [this, method](const std::string&) { heard.push_back(method); });
    }
    recorder = &scene().create("recorder").add<FocusRecorder>();
    client_ = std::make_unique<x_test::FocusClient>(server_.display());
    ASSERT_TRUE(client_->connected());
  }
  void TearDown() override {
    client_.reset();
    EngineTest::TearDown();
    resumeCheckingLeaks();
    // The tests after this one in the program see the environment they were started with.
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

  // Frames until `done`, for as long as the X server may take to pass the change on.
  bool stepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      step();
      std::this_thread::yield();
    }
    step();
    return true;
  }
  x_test::FocusClient& client() { return *client_; }

  std::vector<std::string> heard;
  FocusRecorder* recorder = nullptr;

 private:
  static constexpr const char* kEnvironment[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                                 "SDL_AUDIODRIVER"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
  x_test::XvfbServer server_;
  std::unique_ptr<x_test::FocusClient> client_;
};

TEST_F(AppLifecycleWindowTest, LosingTheWindowsFocusAndGettingItBackIsATripToTheBackground) {
  unsigned long game = 0;
  ASSERT_TRUE(stepUntil([&] { return (game = client().windowNamed(kTitle)) != 0; }));
  client().focus(game);
  ASSERT_TRUE(stepUntil([&] { return !recorder->focus.empty(); }));
  EXPECT_EQ(recorder->focus, std::vector<bool>{true});
  // Already in the foreground: nothing to tell.
  EXPECT_TRUE(heard.empty());

  client().focusOwnWindow();
  ASSERT_TRUE(stepUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<std::string>{"gameIsResignActive"});
  EXPECT_TRUE(AppLifecycle::inBackground());

  client().focus(game);
  ASSERT_TRUE(stepUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"gameIsResignActive", "gameIsBecomeActive"}));
  EXPECT_FALSE(AppLifecycle::inBackground());
  EXPECT_EQ(recorder->focus, (std::vector<bool>{true, false, true}));
}

}  // namespace
