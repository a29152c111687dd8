#pragma once

#include "engine/core/game_object.hpp"
#include "sdk/ads/ad_state.hpp"

// A native ad as the legacy AdMob adapter would hold it: what AdsBase::freeNative takes.
// Nothing in the game makes one, since no native ad ever loads.
class AdsNativeAdmob {
 public:
  bool isLoaded = false;
  bool isLoading = false;
};

// A native-ad load request: the object that is to hold the ad and the callback of the load.
// Nothing in the game makes one.
class Object4LoadNative {
 public:
  Object4LoadNative(engine::GameObject* sceneObject, rodove::sdk::AdCallBack cbLoad)
      : sceneObject(sceneObject), cbLoad(std::move(cbLoad)) {}

  engine::GameObject* sceneObject;
  rodove::sdk::AdCallBack cbLoad;
};
