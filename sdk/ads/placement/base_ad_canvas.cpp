#include "sdk/ads/placement/base_ad_canvas.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/base_ad_canvas_object.hpp"

void BaseAdCanvas::onAwake() {
  listAdsFree.clear();
  listAdsUse.clear();
  for (AdCanvasSize size : templateSizes()) {
    BaseAdCanvasObject* made = makeBillboard(size, transform());
    if (!made) continue;
    AdsTemplates[size] = made;
    made->initAds(this, AdCanvasHelper::defaultTexture());
    listAdsFree[size].push_back(made);
    made->gameObject().setActive(false);
    listAdsUse[size];
  }
}

BaseAdCanvasObject* BaseAdCanvas::makeBillboard(AdCanvasSize /*size*/,
                                                engine::Transform& /*parent*/) {
  return nullptr;
}

void BaseAdCanvas::onChangeCamera(engine::Camera* newCamera) {
  mainCamera = newCamera ? newCamera->handleAs<engine::Camera>() : engine::Handle<engine::Camera>();
}

engine::Camera* BaseAdCanvas::camera() const {
  if (engine::Camera* kept = mainCamera.get()) return kept;
  return engine::Camera::main();
}

void BaseAdCanvas::onUpdate() {
  updateBillboards();
}

void BaseAdCanvas::updateBillboards() {
  for (BaseAdCanvasObject* board : inUse()) board->onUpdate();
}

std::vector<BaseAdCanvasObject*> BaseAdCanvas::inUse() const {
  std::vector<BaseAdCanvasObject*> all;
  for (const auto& [size, boards] : listAdsUse) all.insert(all.end(), boards.begin(), boards.end());
  return all;
}

std::vector<BaseAdCanvasObject*> BaseAdCanvas::allBillboards() const {
  std::vector<BaseAdCanvasObject*> all = inUse();
  for (const auto& [size, boards] : listAdsFree)
    all.insert(all.end(), boards.begin(), boards.end());
  return all;
}

std::size_t BaseAdCanvas::countInUse() const {
  std::size_t n = 0;
  for (const auto& [size, boards] : listAdsUse) n += boards.size();
  return n;
}

std::size_t BaseAdCanvas::countAll() const {
  std::size_t n = countInUse();
  for (const auto& [size, boards] : listAdsFree) n += boards.size();
  return n;
}

BaseAdCanvasObject* BaseAdCanvas::genAd(AdCanvasSize type, const glm::vec3& pos, bool isDisableObj,
                                        const glm::vec3& forward, engine::Transform* _target,
                                        int stateLookat, bool isFloowY) {
  BaseAdCanvasObject* board = getAdsWithType(type, pos, forward, _target, stateLookat, isFloowY);
  if (*logName()) {
    engine::logDebug(fmt::format("mysdk: adcv {} genAd count={}", logName(), listAdsUse.size()));
  }
  if (!board) return nullptr;
  board->disableObj = isDisableObj;
  if (isDisableObj) board->setStatusObj(true);
  board->transform().localScale = glm::vec3(1.0f);
  return board;
}

BaseAdCanvasObject* BaseAdCanvas::getAdsWithType(AdCanvasSize type, const glm::vec3& pos,
                                                 const glm::vec3& forward,
                                                 engine::Transform* _target, int stateLookat,
                                                 bool isFloowY) {
  const auto tmpl = AdsTemplates.find(type);
  if (tmpl == AdsTemplates.end() || listAdsUse[type].size() >= kMaxPerSize) return nullptr;
  std::vector<BaseAdCanvasObject*>& pool = listAdsFree[type];
  BaseAdCanvasObject* board = nullptr;
  if (pool.empty()) {
    engine::Transform* parent = tmpl->second->transform().parent();
    board = makeBillboard(type, parent ? *parent : transform());
    if (!board) return nullptr;
    board->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    board->initAds(this, AdCanvasHelper::defaultTexture());
    for (const auto& info : board->listAdInfo) info->isLoadDefault = false;
  } else {
    auto loaded = std::find_if(pool.begin(), pool.end(),
                               [](const BaseAdCanvasObject* b) { return b->isLoaded(); });
    auto taken = loaded != pool.end() ? loaded : pool.begin();
    board = *taken;
    pool.erase(taken);
  }
  board->transform().setPosition(pos);
  board->pos = pos;
  board->forward = forward;
  board->target = _target ? _target->gameObject().handle() : engine::Handle<engine::GameObject>();
  board->stateLoockat = stateLookat;
  listAdsUse[type].push_back(board);
  board->gameObject().setActive(true);
  board->setFollowY(isFloowY, BaseAdCanvasObject::kTargetHeight);
  board->enableMesh();
  return board;
}

void BaseAdCanvas::freeAd(BaseAdCanvasObject* ad) {
  if (!ad) return;
  std::vector<BaseAdCanvasObject*>& used = listAdsUse[ad->adType];
  const auto found = std::find(used.begin(), used.end(), ad);
  if (found == used.end()) return;
  used.erase(found);
  listAdsFree[ad->adType].push_back(ad);
  ad->gameObject().setActive(false);
}

void BaseAdCanvas::freeAll() {
  for (auto& [size, used] : listAdsUse) {
    while (!used.empty()) {
      BaseAdCanvasObject* ad = used.back();
      used.pop_back();
      listAdsFree[size].push_back(ad);
      ad->gameObject().setActive(false);
    }
  }
}

void BaseAdCanvas::onDestroy() {
  listAdsFree.clear();
  listAdsUse.clear();
  AdsTemplates.clear();
}
