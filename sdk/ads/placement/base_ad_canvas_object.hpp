#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "sdk/ads/placement/ad_canvas_size.hpp"
#include "sdk/ads/placement/base_ad_info.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class BaseAdCanvas;

// One in-world ad billboard: its ad faces, its frame and stand, and what it follows. Handed
// out by its provider (AdCanvasHelper::GenAd), shown or hidden by its load state, given back
// with FreeAd or FreeAll. The shared steps live here; each provider's billboard fills its faces
// its own way (initAds, isLoaded). Main thread.
class BaseAdCanvasObject : public engine::Component {
 public:
  // Vertical following: a target that moved more than this from where it stood is followed
  // (scene units), at this speed (units a second), until less than the rest is left.
  static constexpr float kFollowFrom = 1.0f;
  static constexpr float kFollowSpeed = 7.5f;
  static constexpr float kFollowRest = 0.1f;
  // A follow height at or below this means the target's own height.
  static constexpr float kTargetHeight = -10000.0f;

  AdCanvasSize adType = AdCanvasSize::Size6x5;
  // The provider that handed it out.
  BaseAdCanvas* adCanvasHelper = nullptr;
  bool disableObj = false;
  glm::vec3 pos{0.0f};
  glm::vec3 forward{0.0f};
  // What it follows and faces, or nothing.
  engine::Handle<engine::GameObject> target;
  // 0 no facing, 1 facing the target every frame, 2 once.
  int stateLoockat = 0;

  std::vector<std::unique_ptr<BaseAdInfo>> listAdInfo;
  // The frame and stand, hidden with the ads and by setStatusObj.
  std::vector<engine::GameObject*> listObBoard;
  // Face object -> its info, built at the first initialisation.
  std::map<engine::GameObject*, BaseAdInfo*> dicAds;
  bool isAdLoaded = false;
  bool isFollowY = false;
  float yTagetOrigin = 0.0f;
  float preYtaget = 0.0f;
  float yWillSet = 0.0f;

  // Takes the provider and the default texture; shows or hides by load state.
  virtual void initAds(BaseAdCanvas* adhelper, std::shared_ptr<const engine::Image> ttdf) = 0;
  // Each frame while handed out: vertical following, then facing.
  virtual void onUpdate();
  // Some face shows an ad.
  virtual bool isLoaded() const;
  void enableMesh();
  void setFollowY(bool isfl, float yTaget);
  // Frame and stand hidden when `isDisable`, shown otherwise.
  void setStatusObj(bool isDisable);
  void showAds();
  void hideAds();
  // The maker's default faces show this picture.
  void setDefaultPicture(std::shared_ptr<const engine::Image> picture);

 protected:
  // True the first time, having built dicAds.
  bool mapFaces();
  // After a kind's own initialisation: shown when loaded, or always while
  // AdCanvasHelper::cf_adcanvas_alshow is 1; hidden otherwise.
  void showByLoadState();
  // The map goes with the billboard.
  void onDestroy() override;

 private:
  void followTarget(const engine::GameObject& followed);
};
