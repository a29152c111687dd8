/*
 * Both entries ignore the canvas and rectangle; show only logs and hide does nothing.
 */
#include "sdk/ads/placement/ad_audio_helper.hpp"

#include "sdk/core/sdk_util.hpp"

void AdAudioHelper::show(engine::UiCanvas* /*cv*/, engine::UiRect* /*rectTf*/) {
  rodove::sdk::SdkUtil::logd("adau AdAudioHelper show: no audio-ad provider");
}

void AdAudioHelper::hide() {}
