#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
struct Sprite;
}  // namespace engine

namespace rodove::sdk {

class PromoGame;

// A row of promotion tiles, refilled from DUViviriv::getListGamePromo each time it is shown,
// so the row moves on through the list; hidden while there is nothing to promote. Main
// thread.
class ListOtherGame final : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/sdk/promo_row.json";
  static constexpr int kDefaultItems = 3;

  // The row under `parent` with `items` tiles (the template and its copies); null when its
  // layout cannot be built (logged).
  static ListOtherGame* CreateIn(engine::Scene& scene, engine::Transform& parent,
                                 int items = kDefaultItems);

  // The row's container, hidden with the row.
  engine::GameObject* obList = nullptr;
  std::shared_ptr<engine::Sprite> spGameDef;
  int numOfItem = kDefaultItems;
  // The template tile, the first of listGames.
  PromoGame* obPref = nullptr;
  bool isStart = false;
  std::vector<PromoGame*> listGames;

  // Fills the tiles with the next games, hides those without one, or hides the row.
  void showListOther();

 protected:
  // The first showing.
  void start() override;
  // Each later showing.
  void onEnable() override;

 private:
  // The tiles: the template first, then numOfItem - 1 copies beside it, each with its frame
  // anchored and the default picture on its icon.
  void makeTiles(engine::Scene& scene);
};

}  // namespace rodove::sdk
