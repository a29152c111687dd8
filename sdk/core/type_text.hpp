#pragma once

namespace rodove::sdk {

// The kind of text component a localised text sits on; only Text_UI exists in this game.
enum class TypeText {
  Text_UI = 0,
  Text_Mesh_pro_ui = 1,
  Text_Mesh_pro = 2,
  Text_UI_Label = 3,
};

}  // namespace rodove::sdk
