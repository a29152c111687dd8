#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace rodove::sdk {

class AdsEditorCtr;

// The simulated ad screens over the game, built from assets/ui/sdk/ads_editor.json with
// their controllers bound and their close buttons wired, kept across scene loads and hidden.
// In a development build the keys of AdsEditorKeys are bound to them; otherwise nothing
// opens them. Null (logged by the loader) without the layout. Main thread.
AdsEditorCtr* buildAdsEditor(engine::Scene& scene);

}  // namespace rodove::sdk
