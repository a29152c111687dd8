/*
 * Runs a coin burst on the UI: after a short wait it plays a sound, flashes the image and launches
 * each child coin. A coin pops up at a random spot, pauses, flies to the counter and hides. Each
 * stage starts from the previous tween's completion, so the coins run independently of one
 * another.
 */
#include "game/common/coin_fx.hpp"

#include <utility>
#include <vector>

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/common/audio_manager.hpp"

namespace Battle {
namespace {

constexpr double kStartDelay = 0.5;
constexpr float kSoundVolume = 0.8f;
constexpr float kFlashAlpha = 0.7f;
// Each coin pops after a random delay up to this many seconds.
constexpr float kMaxPopDelay = 0.3f;

void play(const char* clipName) {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot(clipName, kSoundVolume, 0.0f, nullptr);
  }
}

}  // namespace

void CoinFx::PlayFx(std::function<void()> callBack) {
  startRoutine(Burst(std::move(callBack)));
}

engine::Routine CoinFx::Burst(std::function<void()> callBack) {
  co_await engine::waitSeconds(kStartDelay);
  play("eff_coin_ui");
  FlashImage();
  // Copied: a coin's flight must not depend on the child list staying as it is.
  const std::vector<engine::Transform*> coins = transform().children();
  // Every coin gets the callback, so it runs once per landed coin, not once per burst.
  for (engine::Transform* coin : coins) LaunchCoin(*coin, callBack);
}

void CoinFx::FlashImage() {
  engine::UiImage* image = gameObject().get<engine::UiImage>();
  if (!image) return;
  const float half = moveTime / 2.0f;
  engine::tween::killTweensOf(*image);
  engine::tween::fadeTo(*image, kFlashAlpha, half).onDone([image, half] {
    // The delay holds the peak: with moveTime 1 the flash rises for 0.5 s, holds for 0.5 s and
    // fades for 0.5 s.
    engine::tween::fadeTo(*image, 0.0f, half).setDelay(half);
  });
}

void CoinFx::LaunchCoin(engine::Transform& coin, const std::function<void()>& callBack) {
  engine::GameObject& object = coin.gameObject();
  engine::tween::killTweensOf(object);
  object.setActive(true);
  // Each axis is drawn separately, so coins scatter over a square of side 2 x range around the
  // parent's origin.
  coin.localPosition = {engine::Random::range(-range, range), engine::Random::range(-range, range),
                        0.0f};
  // Zero scale keeps the coin unseen during its random pop delay.
  coin.localScale = glm::vec3(0.0f);
  // The counter may go away with its screen while coins fly; they then stay where they are.
  engine::Handle<engine::GameObject> target =
      endPos ? endPos->gameObject().handle() : engine::Handle<engine::GameObject>();
  // Copied to locals so that the callbacks below capture values and do not reach back into this
  // component.
  const float flight = moveTime;
  const float pause = delayTime;
  engine::Transform* moved = &coin;
  engine::tween::scaleTo(coin, glm::vec3(1.0f), moveTime)
      .setEase(engine::Ease::OutElastic)
      .setDelay(engine::Random::range(0.0f, kMaxPopDelay))
      .onDone([moved, target, flight, pause, callBack] {
        engine::GameObject* counter = target.get();
        // The counter's place is read when the pop ends, so a counter that moved meanwhile is
        // still hit.
        const glm::vec3 to = counter ? counter->transform().position() : moved->position();
        engine::tween::moveTo(*moved, to, flight)
            .setEase(engine::Ease::InOutQuad)
            .setDelay(pause)
            .onDone([moved, callBack] {
              moved->gameObject().setActive(false);
              play("eff_collect_coin");
              if (callBack) callBack();
            });
      });
}

}  // namespace Battle
