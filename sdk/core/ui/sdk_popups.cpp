#include "sdk/core/ui/sdk_popups.hpp"

#include <string>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/ui/popup_no_connection_ctr.hpp"
#include "sdk/core/ui/popup_rate_ctl.hpp"
#include "sdk/core/ui/splash_loading_ctr.hpp"
#include "sdk/core/ui/stack_templates.hpp"
#include "sdk/core/ui/update_game_controller.hpp"

namespace rodove::sdk {
namespace {

engine::GameObject* objectAt(engine::GameObject& root, const std::string& path) {
  engine::Transform* found = root.transform().find(path);
  return found ? &found->gameObject() : nullptr;
}

template <class T>
T* partAt(engine::GameObject& root, const std::string& path) {
  engine::GameObject* found = objectAt(root, path);
  return found ? found->get<T>() : nullptr;
}

// The layout's tree with its controller; null (logged by the loader) without the layout.
template <class Controller>
engine::GameObject* buildPopup(engine::Scene& scene, engine::Transform* parent, const char* layout,
                               void (*bind)(engine::GameObject&, Controller&)) {
  engine::GameObject* root = engine::UiLayout::buildFromAsset(scene, parent, layout);
  if (!root) return nullptr;
  // The tree is complete by now, which bind needs to find parts by path.
  bind(*root, root->add<Controller>());
  return root;
}

void bindSplash(engine::GameObject& root, SplashLoadingCtr& c) {
  c.imgFill = partAt<engine::UiImage>(root, "Bar/Fill");
  c.txtFill = partAt<engine::UiText>(root, "Percent");
}

void bindNoConnection(engine::GameObject& root, PopupNoConnectionCtr& c) {
  c.title = partAt<engine::UiText>(root, "Panel/Title");
  c.msgtxt = partAt<engine::UiText>(root, "Panel/Message");
  c.btRetry = partAt<engine::UiButton>(root, "Panel/Retry");
  c.btClose = partAt<engine::UiButton>(root, "Panel/Close");
  c.attachHandlers();
}

void bindRate(engine::GameObject& root, PopupRateCtl& c) {
  engine::UiButton** buttons[] = {&c.star1, &c.star2, &c.star3, &c.star4, &c.star5};
  for (int i = 0; i < RatePopupCtl::kStarCount; ++i) {
    const std::string star = "Panel/Stars/star" + std::to_string(i + 1);
    *buttons[i] = partAt<engine::UiButton>(root, star);
    c.stars[i] = objectAt(root, star + "/Star");
    c.unlitStars[i] = objectAt(root, star + "/Unlit");
  }
  c.Rate = partAt<engine::UiButton>(root, "Panel/Rate");
  c.Close = partAt<engine::UiButton>(root, "Panel/Close");
  c.attachHandlers();
  c.onclickStar(0);
}

void bindUpdate(engine::GameObject& root, UpdateGameController& c) {
  c.txtTitle = partAt<engine::UiText>(root, "Panel/Title");
  c.txtDes = partAt<engine::UiText>(root, "Panel/Description");
  c.btClose = objectAt(root, "Panel/Close");
  c.btUpdate = partAt<engine::UiButton>(root, "Panel/Update");
  c.attachHandlers();
}

}  // namespace

void registerSdkPopupTemplates() {
  GamePlugins::registerStackTemplates();
  engine::Resources::registerTemplate(
      "Popup/PopupSplashLoading", [](engine::Scene& scene, engine::Transform* parent) {
        return buildPopup<SplashLoadingCtr>(scene, parent, "ui/sdk/popup_splash_loading.json",
                                            bindSplash);
      });
  engine::Resources::registerTemplate(
      "Popup/PopupNotConnection", [](engine::Scene& scene, engine::Transform* parent) {
        return buildPopup<PopupNoConnectionCtr>(scene, parent, "ui/sdk/popup_not_connection.json",
                                                bindNoConnection);
      });
  engine::Resources::registerTemplate(
      "Popup/PopupRate", [](engine::Scene& scene, engine::Transform* parent) {
        return buildPopup<PopupRateCtl>(scene, parent, "ui/sdk/popup_rate.json", bindRate);
      });
  engine::Resources::registerTemplate("Popup/PopupUpdate", [](engine::Scene& scene,
                                                              engine::Transform* parent) {
    return buildPopup<UpdateGameController>(scene, parent, "ui/sdk/popup_update.json", bindUpdate);
  });
}

}  // namespace rodove::sdk
