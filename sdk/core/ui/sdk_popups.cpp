/*
 * Turns the SDK's popup layouts into live popups. Registration stores a builder under each
 * resource path; a builder creates the layout's tree, puts the matching controller on its root and
 * lets a bind function fill the controller's part pointers. The show methods later write through
 * those pointers, so binding has to come first, and a part the layout lacks is skipped instead of
 * failing.
 */
#include "sdk/core/ui/sdk_popups.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/ui/splash_loading_ctr.hpp"

namespace rodove::sdk {
namespace {

// Compared with size(), so it counts bytes: "Error" (5) is replaced by the standard text, "Notice"
// (6) is kept, and an empty string is replaced too.
constexpr std::size_t kMinTextLength = 6;

// Gives null when nothing lies at the path, so callers must test the result before using it.
template <class T>
T* partAt(engine::GameObject& root, const char* path) {
  engine::Transform* found = root.transform().find(path);
  return found ? found->gameObject().get<T>() : nullptr;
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

}  // namespace

void PopupNoConnectionCtr::show(const std::string& ti, const std::string& msg) {
  if (title) title->text = ti.size() < kMinTextLength ? "Warning!" : ti;
  if (msgtxt) {
    msgtxt->text = msg.size() < kMinTextLength
                       ? "Can't load new levels from server. Please check the connection and "
                         "try again"
                       : msg;
  }
}

// The first argument is ignored. Status, game id and link are only stored; nothing here acts on
// them.
void UpdateGameController::showUpdate(int, int status, const std::string& gameid,
                                      const std::string& link, const std::string& title,
                                      const std::string& des) {
  statusUpdate = status;
  gameidUpdate = gameid;
  linkUpdate = link;
  if (txtTitle) txtTitle->text = title;
  if (txtDes) txtDes->text = des;
  // Comes last so that the popup appears with its new texts already in place.
  gameObject().setActive(true);
}

void registerSdkPopupTemplates() {
  engine::Resources::registerTemplate(
      "Popup/PopupSplashLoading", [](engine::Scene& scene, engine::Transform* parent) {
        return buildPopup<SplashLoadingCtr>(scene, parent, "ui/sdk/popup_splash_loading.json",
                                            [](engine::GameObject& root, SplashLoadingCtr& c) {
                                              // These paths must match the names in the layout.
                                              // After a rename there the pointer stays null, and
                                              // the splash still runs its time but no longer draws
                                              // that part.
                                              c.imgFill = partAt<engine::UiImage>(root, "Bar/Fill");
                                              c.txtFill = partAt<engine::UiText>(root, "Percent");
                                            });
      });
  engine::Resources::registerTemplate(
      "Popup/PopupNotConnection", [](engine::Scene& scene, engine::Transform* parent) {
        return buildPopup<PopupNoConnectionCtr>(
            scene, parent, "ui/sdk/popup_not_connection.json",
            [](engine::GameObject& root, PopupNoConnectionCtr& c) {
              c.title = partAt<engine::UiText>(root, "Panel/Title");
              c.msgtxt = partAt<engine::UiText>(root, "Panel/Message");
            });
      });
  engine::Resources::registerTemplate(
      "Popup/PopupRate", [](engine::Scene& scene, engine::Transform* parent) {
        // The controller has no part pointers, so there is nothing to bind.
        return buildPopup<RatePopupCtl>(scene, parent, "ui/sdk/popup_rate.json",
                                        [](engine::GameObject&, RatePopupCtl&) {});
      });
  engine::Resources::registerTemplate(
      "Popup/PopupUpdate", [](engine::Scene& scene, engine::Transform* parent) {
        return buildPopup<UpdateGameController>(
            scene, parent, "ui/sdk/popup_update.json",
            [](engine::GameObject& root, UpdateGameController& c) {
              c.txtTitle = partAt<engine::UiText>(root, "Panel/Title");
              c.txtDes = partAt<engine::UiText>(root, "Panel/Description");
            });
      });
}

}  // namespace rodove::sdk
