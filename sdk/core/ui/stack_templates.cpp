#include "sdk/core/ui/stack_templates.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_layout.hpp"
#include "sdk/core/ui/popup_manager.hpp"
#include "sdk/core/ui/screen_manager.hpp"

namespace GamePlugins {

void registerStackTemplates() {
  engine::Resources::registerTemplate(
      ScreenManager::kResource, [](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject* root =
            engine::UiLayout::buildFromAsset(scene, parent, "ui/sdk/screen_manager.json");
        if (!root) return root;
        auto& manager = root->add<ScreenManager>();
        manager.parent = root->transform().find("Screens");
        return root;
      });
  engine::Resources::registerTemplate(
      PopupManager::kResource, [](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject* root =
            engine::UiLayout::buildFromAsset(scene, parent, "ui/sdk/popup_manager.json");
        if (!root) return root;
        auto& manager = root->add<PopupManager>();
        manager.parent = root->transform().find("Popups");
        engine::Transform* backdrop = root->transform().find("Popups/Transparent");
        manager.transparent = backdrop ? &backdrop->gameObject() : nullptr;
        // Off until a popup asks to be drawn through it.
        engine::GameObject& camera = scene.create("PopupCamera", &root->transform());
        camera.setActive(false);
        manager.camera = &camera.add<engine::Camera>();
        return root;
      });
}

}  // namespace GamePlugins
