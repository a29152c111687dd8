#include "sdk/ads/editor/ads_editor_keys.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "sdk/ads/editor/ads_editor_ctr.hpp"
#include "sdk/ads/editor/loading_ads_ctr.hpp"

namespace rodove::sdk {

void AdsEditorKeys::update() {
  AdsEditorCtr* editor = get<AdsEditorCtr>();
  if (!editor) return;
  if (engine::Input::pressed(engine::Key::I)) {
    editor->loadFullEditor();
    editor->showFullEditor();
  }
  if (engine::Input::pressed(engine::Key::G) && editor->loadingAdsCtr) {
    editor->loadGiftEditor();
    engine::Handle<AdsEditorCtr> handle = editor->handleAs<AdsEditorCtr>();
    editor->loadingAdsCtr->showPgr([handle](int ready) {
      engine::logDebug(fmt::format("ads editor: rewarded wait ended, ready={}", ready));
      if (AdsEditorCtr* live = handle.get()) live->showGiftEditor();
    });
  }
}

}  // namespace rodove::sdk
