#pragma once

namespace rodove::sdk {

// The in-game keys of remote configuration: the game mode, the lose type and the ad switches
// around a level. Static; the class has no state.
class FIRParserOtherConfig {
 public:
  // Each key applies only when its remote value is not empty. Main thread.
  static void parserInGameConfig();
};

}  // namespace rodove::sdk
