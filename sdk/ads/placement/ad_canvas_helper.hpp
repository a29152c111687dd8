#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "sdk/ads/placement/ad_canvas_hooks.hpp"
#include "sdk/ads/placement/ad_canvas_size.hpp"
#include "sdk/ads/placement/main_thread_consent.hpp"
#include "sdk/ads/placement/tt_ad_canvas.hpp"

namespace engine {
class Camera;
class Image;
class Scene;
class Transform;
}  // namespace engine

class BaseAdCanvas;
class BaseAdCanvasObject;

// The game's one entry to in-world ad billboards. It keeps one provider per kind, picks the
// provider of each new billboard by the rotation "cf_list_adcanvas" (and, on a strong phone,
// the video pattern "cf_adcanvas_video"), applies the remote switches, passes the camera, the
// click settings and the consent answer to every provider, and keeps the maker's default
// billboard ads. The static entries do nothing while no helper exists. Main thread.
class AdCanvasHelper : public engine::Component, public AdCanvasHooks {
 public:
  static constexpr const char* kObjectName = "AdCanvasHelper";
  // The shipped default face, a resource path.
  static constexpr const char* kDefaultTexturePath = "AdCanvas/adcanvasttdefault";
  // The size a default ad's picture is loaded at.
  static constexpr int kDefaultImageWidth = 60;
  static constexpr int kDefaultImageHeight = 50;
  // A consent result shorter than this is no consent string.
  static constexpr std::size_t kConsentMinLength = 6;

  static AdCanvasHelper* Instance();
  // The helper with the Gadsme, Adverty and Bidstack providers, on objects kept across loads.
  static AdCanvasHelper& CreateInScene(engine::Scene& scene);

  // Billboards show before their ad has loaded (1) or only once it has (0).
  static int cf_adcanvas_alshow;

  engine::Handle<engine::Camera> mainCam;
  // Whether the maker's default faces are drawn.
  bool useMyDefault = true;
  // The default face's picture: the shipped one, then the first default ad's when it arrives.
  std::shared_ptr<const engine::Image> textureDefault;
  // The providers of the scene, set before the helper's object is first active.
  std::vector<BaseAdCanvas*> listAdRes;
  std::map<int, BaseAdCanvas*> listAdUse;
  // Provider kinds in rotation order, and the video pattern.
  std::vector<int> ListTypeAdUse;
  std::vector<int> listVideo;
  int idxListUse = 0;
  int idxVideo = 0;
  bool isDeviceStrong = false;
  bool isEnableClick = false;
  // Scene units.
  float lenghtRayClick = 0.0f;
  // A UI object whose name this text contains does not stop a billboard click.
  std::string nameUiObIgnore;
  std::map<AdCanvasSize, TTWithTypeAdcanvas> dicDefault;

  // The camera the billboards are seen and clicked through.
  static void OnChangeCamera(engine::Camera* newCamera);
  // A billboard of that size at `pos`, or null when none is served.
  static BaseAdCanvasObject* GenAd(AdCanvasSize type, const glm::vec3& pos, bool isDisableObj,
                                   const glm::vec3& forward, engine::Transform* _target,
                                   int stateLookat, bool isFloowY);
  // Clicks on or off, the ray's length, the UI object whose touches are not blocking.
  static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
  static void FreeAd(BaseAdCanvasObject* adrm);
  static void FreeAll();
  // The next default ad of a size (null without a list); `cb` hears it with its first
  // picture once that is loaded, at once when it already is. A picture that fails never
  // calls back.
  using OnDefaultAd = std::function<void(const TTAdCanvas&, std::shared_ptr<const engine::Image>)>;
  static const TTAdCanvas* getTTDefault(AdCanvasHelper* adcvhelper, AdCanvasSize type,
                                        OnDefaultAd cb);
  // The helper's default face, or null without a helper.
  static std::shared_ptr<const engine::Image> defaultTexture();
  // The helper's useMyDefault; true without a helper.
  static bool usesMyDefault();

  // Remote configuration's entries (AdCanvasHooks).
  void configDefault() override;
  void initListAdcanvas(const std::string& datalist) override;
  void initListVideo(const std::string& datalist) override;

  // The consent answer: state 0 the dialog was shown, 1 with a text of at least
  // kConsentMinLength characters the consent given.
  void onShowCmp(int state, const std::string& des);
  // Stores the text in "mem_iab_tcv2" and hands it to every provider.
  void onCMPOK(const std::string& iABTCv2String);

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  // The first default ad's picture, once loaded, becomes every billboard's default face.
  void takeDefaultPicture();
  BaseAdCanvasObject* genAd(AdCanvasSize type, const glm::vec3& pos, bool isDisableObj,
                            const glm::vec3& forward, engine::Transform* _target, int stateLookat,
                            bool isFloowY);

  MainThreadConsent consent_;
};
