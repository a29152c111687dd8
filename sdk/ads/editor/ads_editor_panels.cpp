#include "sdk/ads/editor/ads_editor_panels.hpp"

#include <string>

#include "engine/core/development.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/ads/editor/ads_editor_ctr.hpp"
#include "sdk/ads/editor/ads_editor_keys.hpp"
#include "sdk/ads/editor/full_editor_ctr.hpp"
#include "sdk/ads/editor/gift_editor_ctr.hpp"
#include "sdk/ads/editor/loading_ads_ctr.hpp"

namespace rodove::sdk {
namespace {

template <class T>
T* partAt(engine::GameObject& root, const std::string& path) {
  engine::Transform* found = root.transform().find(path);
  return found ? found->gameObject().get<T>() : nullptr;
}

template <class T>
T* addAt(engine::GameObject& root, const std::string& path) {
  engine::Transform* found = root.transform().find(path);
  return found ? &found->gameObject().add<T>() : nullptr;
}

void closeOnClick(engine::UiButton* button, AdsEditorCtr& editor) {
  if (!button) return;
  engine::Handle<AdsEditorCtr> handle = editor.handleAs<AdsEditorCtr>();
  button->clicked.subscribe([handle] {
    if (AdsEditorCtr* live = handle.get()) live->closeEditor();
  });
}

}  // namespace

AdsEditorCtr* buildAdsEditor(engine::Scene& scene) {
  engine::GameObject* root =
      engine::UiLayout::buildFromAsset(scene, nullptr, "ui/sdk/ads_editor.json");
  if (!root) return nullptr;
  scene.keepAcrossLoads(*root);
  AdsEditorCtr& editor = root->add<AdsEditorCtr>();
  editor.adsEditor = root->transform().find("Panels");
  if ((editor.fullEditor = addAt<FullEditorCtr>(*root, "Panels/FullEditor"))) {
    editor.fullEditor->bt = partAt<engine::UiButton>(*root, "Panels/FullEditor/Close");
    editor.fullEditor->img = partAt<engine::UiImage>(*root, "Panels/FullEditor/Image");
    editor.fullEditor->txt = partAt<engine::UiText>(*root, "Panels/FullEditor/Text");
    closeOnClick(editor.fullEditor->bt, editor);
  }
  if ((editor.giftEditor = addAt<GiftEditorCtr>(*root, "Panels/GiftEditor"))) {
    editor.giftEditor->txt = partAt<engine::UiText>(*root, "Panels/GiftEditor/Text");
    closeOnClick(partAt<engine::UiButton>(*root, "Panels/GiftEditor/Close"), editor);
  }
  editor.loadingAdsCtr = addAt<LoadingAdsCtr>(*root, "LoadingAds/Panel");
  if (engine::Development::enabled()) root->add<AdsEditorKeys>();
  return &editor;
}

}  // namespace rodove::sdk
