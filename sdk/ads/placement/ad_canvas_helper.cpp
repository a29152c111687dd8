#include "sdk/ads/placement/ad_canvas_helper.hpp"

#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "sdk/ads/ads_text.hpp"
#include "sdk/ads/placement/adverty_helper.hpp"
#include "sdk/ads/placement/base_ad_canvas.hpp"
#include "sdk/ads/placement/base_ad_canvas_object.hpp"
#include "sdk/ads/placement/bidstack_helper.hpp"
#include "sdk/ads/placement/gadsme_helper.hpp"
#include "sdk/ads/placement/main_thread_consent.hpp"
#include "sdk/ads/placement/placement_keys.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/registered_instance.hpp"
#include "sdk/core/sdk_util.hpp"

namespace {

using Registered = rodove::sdk::RegisteredInstance<AdCanvasHelper>;
using rodove::sdk::GameKeys;
using rodove::sdk::parseInt32;
using rodove::sdk::splitText;

bool servesVideo(const BaseAdCanvas& provider) {
  return provider.TypeAdCanvas == AdCanvasType::GadsMe ||
         provider.TypeAdCanvas == AdCanvasType::AdVerty;
}

}  // namespace

int AdCanvasHelper::cf_adcanvas_alshow = 1;

AdCanvasHelper* AdCanvasHelper::Instance() {
  return Registered::get();
}

AdCanvasHelper& AdCanvasHelper::CreateInScene(engine::Scene& scene) {
  if (AdCanvasHelper* existing = Instance()) return *existing;
  // Built inactive, so the helper wakes with its providers listed. The billboards stand
  // under their providers, outside any level, so a level's teardown leaves them to the pools.
  engine::GameObject& object = scene.create(kObjectName, nullptr, false);
  auto& helper = object.add<AdCanvasHelper>();
  helper.listAdRes.push_back(
      &scene.create("GadsmeHelper", &object.transform()).add<GadsmeHelper>());
  helper.listAdRes.push_back(
      &scene.create("AdvertyHelper", &object.transform()).add<AdvertyHelper>());
  helper.listAdRes.push_back(
      &scene.create("BidstackHelper", &object.transform()).add<BidstackHelper>());
  object.setActive(true);
  return helper;
}

std::shared_ptr<const engine::Image> AdCanvasHelper::defaultTexture() {
  AdCanvasHelper* helper = Instance();
  return helper ? helper->textureDefault : nullptr;
}

bool AdCanvasHelper::usesMyDefault() {
  AdCanvasHelper* helper = Instance();
  return helper ? helper->useMyDefault : true;
}

void AdCanvasHelper::awake() {
  if (!Registered::claim(this)) {
    gameObject().scene().destroy(gameObject());
    return;
  }
  static const bool registered = engine::Statics::onReset([] { cf_adcanvas_alshow = 1; });
  (void)registered;
  registerAsCurrent();
  for (BaseAdCanvas* provider : listAdRes) {
    if (provider) listAdUse[static_cast<int>(provider->TypeAdCanvas)] = provider;
  }
  configDefault();
  textureDefault = engine::Image::loadResource(kDefaultTexturePath);
  for (auto& [kind, provider] : listAdUse) provider->onAwake();
  consent_.listen([](int state, const std::string& des) {
    if (AdCanvasHelper* helper = Instance()) helper->onShowCmp(state, des);
  });
  gameObject().scene().keepAcrossLoads(gameObject());
}

void AdCanvasHelper::start() {
  initListAdcanvas(GameKeys::kListAdcanvas.get());
  for (auto& [kind, provider] : listAdUse) provider->onStart();
  isDeviceStrong = rodove::sdk::SdkUtil::isDevicesStrong();
  initListVideo(GameKeys::kAdcanvasVideo.get());
  takeDefaultPicture();
}

void AdCanvasHelper::update() {
  for (auto& [kind, provider] : listAdUse) provider->onUpdate();
}

void AdCanvasHelper::onDestroy() {
  consent_.stop();
  Registered::release(this);
}

void AdCanvasHelper::initListAdcanvas(const std::string& datalist) {
  engine::logDebug("mysdk: adcv initListAdcanvas=" + datalist);
  ListTypeAdUse.clear();
  if (GameKeys::kAdcanvasEnable.get() != 1) return;
  if (datalist.empty()) {
    for (BaseAdCanvas* provider : listAdRes) {
      if (provider) ListTypeAdUse.push_back(static_cast<int>(provider->TypeAdCanvas));
    }
    return;
  }
  for (std::string_view part : splitText(datalist, ',')) {
    const std::optional<int> kind = parseInt32(part);
    if (kind && listAdUse.count(*kind)) ListTypeAdUse.push_back(*kind);
  }
}

void AdCanvasHelper::initListVideo(const std::string& datalist) {
  listVideo = rodove::sdk::parseIntList(datalist, ',');
}

void AdCanvasHelper::configDefault() {
  dicDefault.clear();
  const std::string s = GameKeys::kAdcanvasDefault.get();
  if (!s.empty()) {
    engine::logDebug("mysdk: adcv adcanvas_v1_6x5=" + s);
    TTWithTypeAdcanvas defaults;
    for (std::string_view entry : splitText(s, '#')) {
      if (entry.empty()) continue;
      const std::vector<std::string_view> parts = splitText(entry, ';');
      TTAdCanvas ad;
      for (std::string_view url : splitText(parts[0], ',')) {
        if (!url.empty()) ad.urlImgs.emplace_back(url);
      }
      if (parts.size() > 1) ad.urlStore = std::string(parts[1]);
      defaults.list.push_back(std::move(ad));
    }
    if (!defaults.list.empty()) {
      const int idx = placement_keys::kAdcanvas6x5Idx.get();
      defaults.idx = idx >= 0 && idx < static_cast<int>(defaults.list.size()) ? idx : 0;
      dicDefault[AdCanvasSize::Size6x5] = std::move(defaults);
    }
  }
  cf_adcanvas_alshow = dicDefault.empty() ? 0 : GameKeys::kAdcanvasAlshow.get();
}

const TTAdCanvas* AdCanvasHelper::getTTDefault(AdCanvasHelper* adcvhelper, AdCanvasSize type,
                                               OnDefaultAd cb) {
  engine::logDebug("mysdk: adcv getTTDefault");
  if (!adcvhelper) return nullptr;
  const auto found = adcvhelper->dicDefault.find(type);
  if (found == adcvhelper->dicDefault.end() || found->second.list.empty()) return nullptr;
  TTWithTypeAdcanvas& defaults = found->second;
  if (defaults.idx < 0 || defaults.idx >= static_cast<int>(defaults.list.size())) defaults.idx = 0;
  const std::size_t index = static_cast<std::size_t>(defaults.idx);
  TTAdCanvas& ad = defaults.list[index];
  if (!ad.textures.empty() && ad.textures[0]) {
    if (cb) cb(ad, ad.textures[0]);
  } else if (!ad.urlImgs.empty()) {
    rodove::sdk::ImageLoader::loadImageTexture(
        ad.urlImgs[0], kDefaultImageWidth, kDefaultImageHeight,
        [type, index, cb](std::shared_ptr<engine::Image> texture) {
          AdCanvasHelper* helper = Instance();
          if (!helper || !texture) return;
          const auto again = helper->dicDefault.find(type);
          if (again == helper->dicDefault.end() || index >= again->second.list.size()) return;
          TTAdCanvas& arrived = again->second.list[index];
          if (arrived.textures.empty()) arrived.textures.resize(1);
          arrived.textures[0] = texture;
          if (cb) cb(arrived, texture);
        });
  }
  defaults.idx = (defaults.idx + 1) % static_cast<int>(defaults.list.size());
  if (type == AdCanvasSize::Size6x5) placement_keys::kAdcanvas6x5Idx.set(defaults.idx);
  return &ad;
}

void AdCanvasHelper::takeDefaultPicture() {
  getTTDefault(this, AdCanvasSize::Size6x5,
               [](const TTAdCanvas&, std::shared_ptr<const engine::Image> texture) {
                 AdCanvasHelper* helper = Instance();
                 if (!helper) return;
                 helper->textureDefault = texture;
                 for (auto& [kind, provider] : helper->listAdUse) {
                   for (BaseAdCanvasObject* board : provider->allBillboards()) {
                     board->setDefaultPicture(texture);
                   }
                 }
               });
}

void AdCanvasHelper::OnChangeCamera(engine::Camera* newCamera) {
  AdCanvasHelper* helper = Instance();
  if (!helper) return;
  helper->mainCam =
      newCamera ? newCamera->handleAs<engine::Camera>() : engine::Handle<engine::Camera>();
  for (auto& [kind, provider] : helper->listAdUse) provider->onChangeCamera(newCamera);
}

BaseAdCanvasObject* AdCanvasHelper::GenAd(AdCanvasSize type, const glm::vec3& pos,
                                          bool isDisableObj, const glm::vec3& forward,
                                          engine::Transform* _target, int stateLookat,
                                          bool isFloowY) {
  AdCanvasHelper* helper = Instance();
  return helper ? helper->genAd(type, pos, isDisableObj, forward, _target, stateLookat, isFloowY)
                : nullptr;
}

BaseAdCanvasObject* AdCanvasHelper::genAd(AdCanvasSize type, const glm::vec3& pos,
                                          bool isDisableObj, const glm::vec3& forward,
                                          engine::Transform* _target, int stateLookat,
                                          bool isFloowY) {
  if (ListTypeAdUse.empty() || GameKeys::kAdcanvasEnable.get() != 1) return nullptr;
  if (idxListUse >= static_cast<int>(ListTypeAdUse.size())) idxListUse = 0;
  if (idxVideo >= static_cast<int>(listVideo.size())) idxVideo = 0;
  BaseAdCanvasObject* board = nullptr;
  for (std::size_t tries = 0; tries < listAdUse.size() && !board; ++tries) {
    BaseAdCanvas* provider = listAdUse.at(ListTypeAdUse[static_cast<std::size_t>(idxListUse)]);
    AdCanvasSize asked = type;
    if (type == AdCanvasSize::Size6x5 && servesVideo(*provider) && isDeviceStrong &&
        !listVideo.empty()) {
      const int v = listVideo[static_cast<std::size_t>(idxVideo)];
      idxVideo = (idxVideo + 1) % static_cast<int>(listVideo.size());
      if (v == 1) asked = AdCanvasSize::Size4x3Video;
    }
    board = provider->genAd(asked, pos, isDisableObj, forward, _target, stateLookat, isFloowY);
    idxListUse = (idxListUse + 1) % static_cast<int>(ListTypeAdUse.size());
  }
  return board;
}

void AdCanvasHelper::InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
  engine::logDebug(fmt::format("mysdk: adcv initClick isClick={0} lenghtRay={1}",
                               isClick ? "True" : "False", lenghtRay));
  AdCanvasHelper* helper = Instance();
  if (!helper) return;
  const bool clicks = GameKeys::kAdcanvasClick.get() > 0 && isClick;
  helper->isEnableClick = clicks;
  if (GameKeys::kAdcanvasClick.get() > 0) helper->lenghtRayClick = lenghtRay;
  if (clicks) helper->nameUiObIgnore = nameUiIgnore;
  for (auto& [kind, provider] : helper->listAdUse) provider->initClick(clicks);
}

void AdCanvasHelper::FreeAd(BaseAdCanvasObject* adrm) {
  AdCanvasHelper* helper = Instance();
  if (!helper || !adrm || !adrm->adCanvasHelper) return;
  const auto found = helper->listAdUse.find(static_cast<int>(adrm->adCanvasHelper->TypeAdCanvas));
  if (found != helper->listAdUse.end()) found->second->freeAd(adrm);
}

void AdCanvasHelper::FreeAll() {
  if (AdCanvasHelper* helper = Instance()) {
    for (auto& [kind, provider] : helper->listAdUse) provider->freeAll();
  }
}

void AdCanvasHelper::onShowCmp(int state, const std::string& des) {
  if (state == 0) {
    for (auto& [kind, provider] : listAdUse) provider->onShowCmpNative();
  } else if (state == 1 && des.size() >= kConsentMinLength) {
    onCMPOK(des);
  }
}

void AdCanvasHelper::onCMPOK(const std::string& iABTCv2String) {
  placement_keys::kIabTcv2.set(iABTCv2String);
  for (auto& [kind, provider] : listAdUse) provider->onCMPOK(iABTCv2String);
}
