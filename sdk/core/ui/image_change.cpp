#include "sdk/core/ui/image_change.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui_image.hpp"

namespace rodove::sdk {
namespace {

constexpr const char* kFadeIn = "FadeIn";
constexpr const char* kFadeOut = "FadeOut";

template <class F>
void forSelfAndChildren(engine::GameObject& object, F&& apply) {
  apply(object);
  for (engine::Transform* child : object.transform().children()) apply(child->gameObject());
}

}  // namespace

void ImageChange::awake() {
  if (!spriteRenderer) spriteRenderer = get<engine::SpriteRenderer>();
  if (!image) image = get<engine::UiImage>();
}

void ImageChange::ChangeImage(int index) {
  if (!spriteRenderer) return;
  if (index < 0 || listSprite.empty()) return;
  const auto last = static_cast<int>(listSprite.size()) - 1;
  spriteRenderer->sprite = listSprite[std::min(index, last)];
  if (changeCallBack) changeCallBack(index);
}

void ImageChange::ChangeImageUI(int ind, bool navetiveSize) {
  if (!image) image = get<engine::UiImage>();
  if (!image) return;
  if (ind < 0 || ind >= static_cast<int>(listSprite.size())) return;
  const std::shared_ptr<const engine::Image>& sprite = listSprite[ind];
  if (!sprite) {
    image->setEnabled(false);
    return;
  }
  image->setEnabled(true);
  image->sprite = sprite;
  if (changeCallBack) changeCallBack(ind);
  if (navetiveSize) image->setNativeSize();
}

void ImageChange::ChangeAll(int index, bool UI) {
  forSelfAndChildren(gameObject(), [&](engine::GameObject& object) {
    ImageChange* change = object.get<ImageChange>();
    if (!change) return;
    if (UI) {
      change->ChangeImageUI(index, false);
    } else {
      change->ChangeImage(index);
    }
  });
}

void ImageChange::SetDefautColor() {
  SetColorAll(engine::Color::white());
}

void ImageChange::SetColorAll(const engine::Color& color) {
  forSelfAndChildren(gameObject(), [&](engine::GameObject& object) {
    if (auto* renderer = object.get<engine::SpriteRenderer>()) renderer->color = color;
  });
}

void ImageChange::Fade() {
  FadeIn();
}

void ImageChange::FadeIn() {
  ChangeImage(1);
  invoke(kFadeOut, kBlinkSeconds, [this] { FadeOut(); });
}

void ImageChange::FadeOut() {
  ChangeImage(0);
  invoke(kFadeIn, kBlinkSeconds, [this] { FadeIn(); });
}

void ImageChange::StopFade() {
  cancelInvoke();
}

}  // namespace rodove::sdk
