#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "sdk/ads/placement/ad_canvas_size.hpp"
#include "sdk/ads/placement/ad_canvas_type.hpp"

namespace engine {
class Camera;
class GameObject;
class Image;
class Transform;
}  // namespace engine

class BaseAdCanvasObject;

// One billboard provider: pools of billboards per size, handed out at points of the scene,
// updated each frame and tied to an in-game advertising SDK. Its steps are called by
// AdCanvasHelper (the engine's hooks of its object are its own business). The pools and the
// hand-out are shared here; a provider kind builds its billboards and talks to its SDK. Main
// thread, but for the consent steps, which run where AdCanvasHelper calls them.
class BaseAdCanvas : public engine::Component {
 public:
  // No more than this many billboards of one size are out at once.
  static constexpr std::size_t kMaxPerSize = 15;

  AdCanvasType TypeAdCanvas = AdCanvasType::GadsMe;
  std::map<AdCanvasSize, std::vector<BaseAdCanvasObject*>> listAdsFree;
  std::map<AdCanvasSize, std::vector<BaseAdCanvasObject*>> listAdsUse;
  engine::Handle<engine::Camera> mainCamera;
  // One template billboard per size it serves, made at onAwake.
  std::map<AdCanvasSize, BaseAdCanvasObject*> AdsTemplates;

  // Makes the templates and the pools: each template is the first pooled billboard of its
  // size, hidden.
  virtual void onAwake();
  virtual void onStart() {}
  virtual void onChangeCamera(engine::Camera* newCamera);
  virtual void onShowCmpNative() = 0;
  virtual void onCMPOK(const std::string& iABTCv2String) = 0;
  // Each frame: every billboard handed out.
  virtual void onUpdate();
  // A billboard of that size at `pos`, or null (no template, or kMaxPerSize out).
  virtual BaseAdCanvasObject* genAd(AdCanvasSize type, const glm::vec3& pos, bool isDisableObj,
                                    const glm::vec3& forward, engine::Transform* _target,
                                    int stateLookat, bool isFloowY);
  virtual void initClick(bool /*isClick*/) {}
  // Back to its pool, hidden, when it was handed out here.
  virtual void freeAd(BaseAdCanvasObject* ad);
  virtual void freeAll();

  // Billboards out, of every size.
  std::size_t countInUse() const;
  // Billboards pooled and out, of every size.
  std::size_t countAll() const;
  std::vector<BaseAdCanvasObject*> allBillboards() const;

 protected:
  // The sizes this kind serves; none by default.
  virtual std::vector<AdCanvasSize> templateSizes() const { return {}; }
  // A new billboard of `size` under `parent`, its faces and frame built.
  virtual BaseAdCanvasObject* makeBillboard(AdCanvasSize size, engine::Transform& parent);
  // The name in the hand-out's log line ("gadsme"); empty: no line.
  virtual const char* logName() const { return ""; }
  // The provider's camera, else the scene's main camera.
  engine::Camera* camera() const;
  // Every billboard out now (a copy: a step may give one back).
  std::vector<BaseAdCanvasObject*> inUse() const;
  void updateBillboards();

  void onDestroy() override;

 private:
  BaseAdCanvasObject* getAdsWithType(AdCanvasSize type, const glm::vec3& pos,
                                     const glm::vec3& forward, engine::Transform* _target,
                                     int stateLookat, bool isFloowY);
};
