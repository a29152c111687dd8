#include "sdk/core/game_helper.hpp"

#include "engine/core/wall_clock.hpp"

namespace rodove::sdk {

std::int64_t GameHelper::CurrentTimeMilisReal() {
  const auto& clock = engine::WallClock::current();
  const std::int64_t utcMs = clock.utcMilliseconds();
  return utcMs + static_cast<std::int64_t>(clock.localOffsetMinutes(utcMs)) * 60'000;
}

}  // namespace rodove::sdk
