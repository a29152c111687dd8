#pragma once

namespace rodove::sdk {

// The in-game keys of remote configuration (game mode, lose type, the ad switches around a
// level). Its parser joins with the game keys; until then it applies nothing.
class FIRParserOtherConfig {
 public:
  static void parserInGameConfig() {}
};

}  // namespace rodove::sdk
