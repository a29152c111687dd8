#include "platform/android/test_ad_screen.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"

namespace platform::android {
namespace {

// Over the game's popups and the SDK's own screens.
constexpr int kSortOrder = 30000;

engine::UiRect& rectAt(engine::GameObject& object, glm::vec2 anchor, glm::vec2 size,
                       glm::vec2 offset = {}) {
  auto& rect = object.add<engine::UiRect>();
  rect.anchorLow = rect.anchorHigh = anchor;
  rect.size = size;
  rect.setOffset(offset);
  return rect;
}

engine::UiText& label(engine::Scene& scene, engine::Transform& parent, const char* name,
                      std::string text, float fontSize, glm::vec2 anchor, glm::vec2 size) {
  engine::GameObject& object = scene.create(name, &parent);
  rectAt(object, anchor, size);
  auto& label = object.add<engine::UiText>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}

bool headless() {
  return !engine::Engine::exists() || engine::Engine::current().options().headless;
}

}  // namespace

TestAdScreen& TestAdScreen::open(engine::Scene& scene, Settings settings) {
  engine::GameObject& object = scene.create("TestAdScreen");
  object.add<engine::UiRect>().fillParent();
  object.add<engine::UiCanvas>().sortOrder = kSortOrder;
  auto& screen = object.add<TestAdScreen>();
  screen.settings_ = std::move(settings);
  screen.left_ = screen.settings_.seconds;
  screen.build();
  return screen;
}

void TestAdScreen::build() {
  engine::Scene& scene = gameObject().scene();
  engine::Transform& root = gameObject().transform();
  engine::GameObject& shade = scene.create("Shade", &root);
  shade.add<engine::UiRect>().fillParent();
  // Catches every press, so the game under the ad takes none.
  shade.add<engine::UiImage>().setColor(engine::Color::hex(0x101820));

  label(scene, root, "Title", "Test ad", 96.0f, {0.5f, 0.72f}, {1400.0f, 120.0f});
  label(scene, root, "Network", settings_.network + (settings_.rewarded ? " rewarded" : ""), 56.0f,
        {0.5f, 0.6f}, {1400.0f, 80.0f});
  label(scene, root, "AdUnit", settings_.adUnitId.empty() ? "(no ad unit id)" : settings_.adUnitId,
        40.0f, {0.5f, 0.52f}, {1600.0f, 60.0f})
      .setColor(engine::Color::hex(0xA8B8C8));
  countdown_ = &label(scene, root, "Countdown", "", 64.0f, {0.5f, 0.38f}, {800.0f, 90.0f});
  reward_ = &label(scene, root, "Reward", "reward earned", 56.0f, {0.5f, 0.28f}, {800.0f, 80.0f});
  reward_->setColor(engine::Color::hex(0xF2C94C));
  reward_->gameObject().setActive(false);

  engine::GameObject& button = scene.create("Close", &root);
  rectAt(button, {1.0f, 1.0f}, {120.0f, 120.0f}, {-90.0f, -90.0f});
  button.add<engine::UiImage>().setColor(engine::Color::hex(0xE0E0E0));
  closeButton_ = &button.add<engine::UiButton>();
  closeButton_->clicked.subscribe([this] { close(); });
  label(scene, button.transform(), "X", "X", 72.0f, {0.5f, 0.5f}, {120.0f, 120.0f})
      .setColor(engine::Color::hex(0x101820));
  button.setActive(false);
  refreshCountdown();
}

void TestAdScreen::refreshCountdown() {
  const int seconds = static_cast<int>(std::ceil(std::max(left_, 0.0)));
  countdown_->text = seconds > 0 ? fmt::format("{}", seconds) : std::string();
}

bool TestAdScreen::closable() const {
  return ended_ && !closing_;
}

void TestAdScreen::close() {
  if (!closable()) return;
  closing_ = true;
  if (settings_.onClose) settings_.onClose();
  gameObject().scene().destroy(gameObject());
}

void TestAdScreen::update() {
  if (closing_ || ended_) return;
  left_ -= engine::Time::unscaledDeltaTime();
  refreshCountdown();
  if (left_ > 0.0) return;
  ended_ = true;
  if (settings_.rewarded) reward_->gameObject().setActive(true);
  if (headless()) {
    closing_ = true;
    gameObject().scene().destroy(gameObject());
    return;
  }
  closeButton_->gameObject().setActive(true);
}

}  // namespace platform::android
