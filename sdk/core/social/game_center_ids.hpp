#pragma once

namespace rodove::sdk {

// The ids the game services know the game's boards by.
struct GameCenterIds {
  // The total high-score leaderboard.
  static constexpr const char* leaderboard_total_high_score = "com.game.casual.trevik.high_score";
};

}  // namespace rodove::sdk
