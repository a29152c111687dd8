#include "platform/odeeo/audio_ad_logo.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/monotonic_clock.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"

namespace platform::odeeo {
namespace {

constexpr engine::Color kBadge = engine::Color::hex(0x14171E, 0.85f);
// Canvas units of the bar along the badge's foot.
constexpr float kBarHeight = 10.0f;

engine::GameObject& part(engine::GameObject& parent, const char* name) {
  return parent.scene().create(name, &parent.transform());
}

void noPointer(engine::UiGraphic& graphic) {
  graphic.catchesPointer = false;
}

}  // namespace

void AudioAdLogo::build(engine::Color progressColor, engine::Color visualization) {
  engine::GameObject& self = gameObject();
  auto& badge = self.add<engine::UiImage>();
  badge.setColor(kBadge);
  noPointer(badge);

  engine::GameObject& note = part(self, "Note");
  auto& noteRect = note.add<engine::UiRect>();
  noteRect.anchorLow = {0.0f, 0.35f};
  noteRect.anchorHigh = {1.0f, 1.0f};
  noteRect.size = {0.0f, 0.0f};
  auto& noteText = note.add<engine::UiText>();
  noteText.text = "\u266A";
  noteText.fontSize = 64.0f;
  noteText.setColor(visualization);

  engine::GameObject& label = part(self, "Label");
  auto& labelRect = label.add<engine::UiRect>();
  labelRect.anchorLow = {0.0f, 0.1f};
  labelRect.anchorHigh = {1.0f, 0.4f};
  labelRect.size = {0.0f, 0.0f};
  auto& labelText = label.add<engine::UiText>();
  labelText.text = "AD";
  labelText.fontSize = 30.0f;
  labelText.setColor(visualization);

  engine::GameObject& bar = part(self, "Progress");
  auto& barRect = bar.add<engine::UiRect>();
  barRect.anchorLow = {0.0f, 0.0f};
  barRect.anchorHigh = {1.0f, 0.0f};
  barRect.pivot = {0.5f, 0.0f};
  barRect.size = {0.0f, kBarHeight};
  bar_ = &bar.add<engine::UiImage>();
  bar_->setColor(progressColor);
  bar_->fill = engine::UiImage::Fill::Horizontal;
  bar_->fillAmount = 0.0f;
  noPointer(*bar_);
}

void AudioAdLogo::play(std::int64_t startMs, std::int64_t lengthMs) {
  startMs_ = startMs;
  lengthMs_ = std::max<std::int64_t>(lengthMs, 1);
  update();
}

float AudioAdLogo::progress() const {
  const auto played = static_cast<float>(engine::MonotonicClock::now() - startMs_);
  return std::clamp(played / static_cast<float>(lengthMs_), 0.0f, 1.0f);
}

void AudioAdLogo::update() {
  if (bar_) bar_->fillAmount = progress();
}

}  // namespace platform::odeeo
