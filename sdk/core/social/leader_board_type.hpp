#pragma once

namespace rodove::sdk {

// The game's leaderboards.
enum class LEADER_BOARD_TYPE {
  TYPE_LEVEL = 0,
};

}  // namespace rodove::sdk
