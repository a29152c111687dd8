#pragma once

namespace rodove::sdk {

// The SDK's popup templates by resource path: "Popup/PopupSplashLoading",
// "Popup/PopupNotConnection", "Popup/PopupRate", "Popup/PopupUpdate", built from the layouts
// under assets/ui/sdk/ with their controllers bound and their buttons wired, and the managers
// of the screen and popup stacks (see stack_templates.hpp). Once after building each engine.
// Main thread.
void registerSdkPopupTemplates();

}  // namespace rodove::sdk
