#pragma once

namespace GamePlugins {

// The managers of the SDK's screen and popup stacks by resource path: "Screen/ScreenManager"
// (a canvas and the parent of its screens) and "Popup/PopupManager" (a canvas, the parent of
// its popups with the dimming backdrop, and the popup camera), built from the layouts under
// assets/ui/sdk/. Once after building each engine. Main thread.
void registerStackTemplates();

}  // namespace GamePlugins
