#pragma once

#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "sdk/core/registered_instance.hpp"

namespace GamePlugins {

// What the screen and popup managers share: the single instance, built from the manager's
// resource (Manager::kResource) when none is registered, named "[" + path + "]" and kept
// across scene loads; the canvas with its sorting order; the parent the items stand under.
// Main thread.
template <class Manager>
class StackManagerBase : public engine::Component {
 public:
  // The registered manager, else one built from its resource; null (logged) only when the
  // resource has no such manager.
  static Manager* Instance() {
    if (Manager* found = Slot::get()) return found;
    engine::GameObject* built = engine::Resources::instantiate(Manager::kResource);
    Manager* manager = built ? built->get<Manager>() : nullptr;
    if (!manager) {
      engine::logError(std::string("mysdk: cannot build the manager of ") + Manager::kResource);
      return nullptr;
    }
    built->setName(std::string("[") + Manager::kResource + "]");
    built->scene().keepAcrossLoads(*built);
    return manager;
  }
  // The registered manager or null, creating none.
  static Manager* CheckInstance() { return Slot::get(); }

  engine::UiCanvas* canvas = nullptr;
  engine::Transform* parent = nullptr;
  // The resource paths of the items this manager can build, tried in order by CreateNew.
  std::vector<std::string> templates;
  // The canvas's sorting order when the manager woke.
  int defaultSortingOrder = 0;

  void SetSortingOrder(int order) {
    if (canvas) canvas->sortOrder = order;
  }
  void ResetOrder() { SetSortingOrder(defaultSortingOrder); }
  // A new item built from a resource under `parent`; null when it has no T.
  template <class T>
  T* LoadResource(const std::string& path) {
    engine::GameObject* built = engine::Resources::instantiate(path, parent);
    return built ? built->get<T>() : nullptr;
  }
  // A new T under `parent` from the first template that holds one; a template of another
  // kind is built only to be checked and goes away at once. Null, logged, when none holds
  // a T.
  template <class T>
  T* CreateNew() {
    for (const std::string& path : templates) {
      engine::GameObject* built = engine::Resources::instantiate(path, parent);
      if (!built) continue;
      if (T* item = built->get<T>()) return item;
      built->scene().destroy(*built);
    }
    engine::logError(std::string("mysdk: no template for ") + Manager::kResource);
    return nullptr;
  }
  // A T already standing under `parent`, shown or not.
  template <class T>
  T* FindExist() const {
    if (!parent) return nullptr;
    for (engine::Transform* child : parent->children()) {
      if (child->gameObject().isDestroyed()) continue;
      if (T* item = child->gameObject().get<T>()) return item;
    }
    return nullptr;
  }
  // A T kept in the manager's cache for reuse.
  template <class T>
  T* FindCache() const {
    for (auto* item : static_cast<const Manager*>(this)->cached()) {
      if (T* found = item->gameObject().template get<T>()) return found;
    }
    return nullptr;
  }

 protected:
  void awake() override {
    Slot::claim(static_cast<Manager*>(this));
    if (!canvas) canvas = this->template get<engine::UiCanvas>();
    if (canvas) defaultSortingOrder = canvas->sortOrder;
  }
  void onDestroy() override { Slot::release(static_cast<Manager*>(this)); }

 private:
  using Slot = rodove::sdk::RegisteredInstance<Manager>;
};

}  // namespace GamePlugins
