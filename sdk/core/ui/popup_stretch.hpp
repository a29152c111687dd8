#pragma once

namespace engine {
class GameObject;
}

namespace rodove::sdk {

// Lays a popup's rectangle over the whole of its parent (anchors 0,0 to 1,1, no extra size,
// no offset), as every SDK popup is shown; nothing without a rectangle.
void stretchOverParent(engine::GameObject& popup);

}  // namespace rodove::sdk
