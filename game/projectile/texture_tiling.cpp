/*
 * Scrolls a strip by advancing an offset in a private material copy and handing that copy to the
 * strip; update() does nothing until start() has found a strip.
 */
#include "game/projectile/texture_tiling.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/projectile/textured_strip.hpp"

namespace Battle {

void TextureTiling::start() {
  rendererTarget = gameObject().get<TexturedStrip>();
  if (!rendererTarget) {
    engine::logWarning("decor '" + gameObject().name() + "' has no strip to scroll");
    return;
  }
  target = rendererTarget->sharedMaterial
               ? std::make_shared<TextureMaterial>(*rendererTarget->sharedMaterial)
               : std::make_shared<TextureMaterial>();
}

void TextureTiling::update() {
  if (!rendererTarget || !target) return;
  // Scaled by frame time: speed 0.5 over a 0.1 s frame moves the offset by 0.05.
  x += speed * engine::Time::deltaTime();
  target->mainTextureOffset = {x, 0.0f};
  rendererTarget->material = target;
}

}  // namespace Battle
