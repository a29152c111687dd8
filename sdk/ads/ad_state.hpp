#pragma once

#include <functional>

namespace rodove::sdk {

// The result of every ad operation, as callbacks receive it.
//  AD_LOAD_FAIL     a load failed (or a show asked of a network without that format)
//  AD_LOAD_OK       an ad is loaded
//  AD_LOAD_OK_WAIT  the network took the request and answers later; load walks move on
//  AD_SHOW_FAIL     the ad was not shown
//  AD_SHOW          the ad is on screen
//  AD_SHOW_MISS_CB  the facade's watchdog saw no end of a show in time
//  AD_REWARD_OK / AD_REWARD_FAIL  whether a rewarded ad earned its reward (before AD_CLOSE)
//  AD_CLOSE         the ad was closed
enum class AD_State {
  AD_NONE = 0,
  AD_LOAD_FAIL = 1,
  AD_LOAD_OK = 2,
  AD_LOAD_OK_WAIT = 3,
  AD_SHOW_FAIL = 4,
  AD_SHOW = 5,
  AD_SHOW_MISS_CB = 6,
  AD_REWARD_FAIL = 7,
  AD_REWARD_OK = 8,
  AD_CLOSE = 9,
};

// Given with every load and show request. Called on the main thread, possibly several times
// for one request (a show: AD_SHOW, the reward state, AD_CLOSE). Whoever keeps one drops it
// by emptying the slot; callers test for empty before calling.
using AdCallBack = std::function<void(AD_State)>;

}  // namespace rodove::sdk
