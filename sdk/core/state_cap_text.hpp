#pragma once

namespace rodove::sdk {

// How a localised text is capitalised.
enum class StateCapText {
  None = 0,
  // "hELLO" gives "HELLO".
  FirstCap = 1,
  // "hELLO" gives "Hello".
  FirstCapOnly = 2,
  AllCap = 3,
  AllLow = 4,
};

}  // namespace rodove::sdk
