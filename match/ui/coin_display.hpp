#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/tween.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace engine {
class ParticleEmitter;
class UiRect;
class UiText;
}  // namespace engine

namespace Battle {

class WidgetBinder;

// The coin counter shown beside the menu and the result screens; UIManager shows and hides
// it with the screens. It follows every coin change of the user data (DataManager::OnAddCoin)
// by counting from the old balance to the new one. Main thread.
class CoinDisplay : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/coin_display.json";
  // The counter waits this long after a change, then counts for as long again; the change's
  // own delay is not used.
  static constexpr float kCountWait = 1.0f;
  static constexpr float kCountTime = 1.0f;

  engine::UiText* coinText = nullptr;
  // Played on the counter's coin for each coin of the burst that arrives; may be null.
  engine::ParticleEmitter* coinFX = nullptr;

  // Once, by UIManager::Initialize: follows DataManager::OnAddCoin and shows the balance,
  // written as every count writes it (ConvertMoneyToString).
  void Initialize();
  void TakeWidgets(WidgetBinder& from);
  // Counts the text from startValue to the stored balance, or on from the amount shown when
  // an earlier change is still waiting or counting; gains (endValue above startValue) also
  // burst coins (CoinFx) at it.
  void SetCoinText(int startValue, int endValue, float delayTime);
  // 99999 as "99999", 100000 as "100K", 2500000 as "2M", above 999999999 in "B"; negative
  // amounts plain.
  static std::string ConvertMoneyToString(std::int64_t money);

 protected:
  // Stops following the coin changes.
  void onDestroy() override;

 private:
  void ShowAmount(std::int64_t money);
  void PlayCoinFx();
  engine::EventToken coinToken_ = 0;
  // The count running or waiting, if any, and the amount the text shows.
  engine::TweenRef count_;
  std::int64_t shown_ = 0;
  // Where coinFX plays.
  engine::UiRect* target_ = nullptr;
};

}  // namespace Battle
