#pragma once

#include <functional>

#include "engine/core/routine.hpp"
#include "game/common/singleton.hpp"

namespace engine {
class Transform;
}

namespace Battle {

// The coin burst of the screens: the coins (every child of this object) pop out around it
// and fly to the coin counter; each arrival calls back. Its object carries an image that
// flashes meanwhile. Main thread.
class CoinFx : public Singleton<CoinFx> {
 public:
  // Scatter half-width around the effect, in its local units.
  float range = 100.0f;
  // Seconds of the pop and of the flight.
  float moveTime = 0.5f;
  // Seconds between the pop and the flight.
  float delayTime = 0.2f;
  // Where the coins fly to (the coin counter).
  engine::Transform* endPos = nullptr;

  // The burst, after 0.5 s; `callBack` runs once per coin that arrives. A second call while
  // a burst runs starts the coins over from new places.
  void PlayFx(std::function<void()> callBack);

 private:
  engine::Routine Burst(std::function<void()> callBack);
  void FlashImage();
  void LaunchCoin(engine::Transform& coin, const std::function<void()>& callBack);
};

}  // namespace Battle
