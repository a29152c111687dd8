#include "platform/android/test_banner_strip.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"

namespace platform::android {
namespace {

// Over the game and its popups, under a full-screen test ad.
constexpr int kSortOrder = 29000;

}  // namespace

TestBannerStrip& TestBannerStrip::create(engine::Scene& scene, std::string name) {
  engine::GameObject& root = scene.create(std::move(name));
  scene.keepAcrossLoads(root);
  root.add<engine::UiRect>().fillParent();
  root.add<engine::UiCanvas>().sortOrder = kSortOrder;
  engine::GameObject& strip = scene.create("Strip", &root.transform());
  auto& stripRect = strip.add<engine::UiRect>();
  strip.add<engine::UiImage>().setColor(engine::Color::hex(0x1E6FD9));
  engine::GameObject& label = scene.create("Text", &strip.transform());
  label.add<engine::UiRect>().fillParent();
  auto& text = label.add<engine::UiText>();
  text.fontSize = 34.0f;
  text.wrap = true;
  auto& banner = root.add<TestBannerStrip>();
  banner.text_ = &text;
  banner.strip_ = &stripRect;
  root.setActive(false);
  return banner;
}

void TestBannerStrip::show(const std::string& text, const BannerPlacement& placement) {
  text_->text = text;
  engine::UiRect* strip = strip_;
  const float y = placement.pos == kBottom ? 0.0f : placement.pos == kCenter ? 0.5f : 1.0f;
  strip->anchorLow = {placement.width > 0.0f ? 0.5f : 0.0f, y};
  strip->anchorHigh = {placement.width > 0.0f ? 0.5f : 1.0f, y};
  strip->pivot = {0.5f, y};
  strip->size = {placement.width > 0.0f ? placement.width : 0.0f, placement.height};
  strip->setOffset({placement.dxCenter, placement.dyVertical});
  gameObject().setActive(true);
}

void TestBannerStrip::hide() {
  gameObject().setActive(false);
}

bool TestBannerStrip::shown() const {
  return gameObject().activeSelf();
}

}  // namespace platform::android
