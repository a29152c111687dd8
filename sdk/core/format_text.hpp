#pragma once

namespace rodove::sdk {

// The kind of value a localised text is formatted with; kept on the text, applied nowhere.
enum class FormatText {
  None = 0,
  F_String = 1,
  F_Int = 2,
  F_Float = 3,
};

}  // namespace rodove::sdk
