#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace engine {
class Image;
class SpriteRenderer;
class UiImage;
}  // namespace engine

namespace rodove::sdk {

// Switches the picture of its object, in the world (a sprite renderer) or on a canvas (a UI
// image), between the sprites of `listSprite` by index, for itself or with its direct
// children, and blinks between the first two. Main thread.
class ImageChange : public engine::Component {
 public:
  // Between the two pictures of a blink (seconds).
  static constexpr float kBlinkSeconds = 0.3f;

  std::vector<std::shared_ptr<const engine::Image>> listSprite;
  std::function<void(int)> changeCallBack;
  // Of this object; looked up when it wakes when not set.
  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::UiImage* image = nullptr;

  // The world picture: an index past the end shows the last sprite; a negative one, or any
  // with no sprite listed, changes nothing.
  void ChangeImage(int index);
  // The UI picture: entry `ind` shown (sized to the sprite when `navetiveSize`), or the image
  // hidden when that entry is empty; an index outside the list changes nothing.
  void ChangeImageUI(int ind, bool navetiveSize);
  // The same on this object and on every direct child that has an ImageChange.
  void ChangeAll(int index, bool UI);
  // White, or `color`, on this object's sprite renderer and those of its direct children.
  void SetDefautColor();
  void SetColorAll(const engine::Color& color);
  // Blinking: sprite 1, then sprite 0, every 0.3 s until stopped.
  void Fade();
  void FadeIn();
  void FadeOut();
  // Cancels every pending scheduled call of the object.
  void StopFade();

 protected:
  void awake() override;
};

}  // namespace rodove::sdk
