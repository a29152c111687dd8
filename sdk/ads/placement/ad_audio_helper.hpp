#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "sdk/ads/placement/main_thread_consent.hpp"

namespace engine {
class Scene;
class UiCanvas;
class UiRect;
}  // namespace engine

class BaseAdAudio;

// The game's one entry to audio ads: a short sound advertisement with its logo in a screen
// rectangle during a match. It keeps the providers, hears the consent answer and lets a show
// request through only after enough interstitials ("count_full_4_point" above
// "cf_adaudio_cofull"), with "cf_adaudio_enable" 1 and once the cool-down
// ("cf_adaudio_deltatime" seconds since the last start or end of an audio ad) has passed. A
// refused request is dropped, never retried. The static entries do nothing while no helper
// exists. Main thread.
class AdAudioHelper : public engine::Component {
 public:
  static constexpr const char* kObjectName = "AdAudioHelper";

  // The first helper created; null when there is none.
  static AdAudioHelper* Instance();
  // The helper with its one provider (OdeeoAd), on objects kept across scene loads.
  static AdAudioHelper& CreateInScene(engine::Scene& scene);

  // The providers of the scene, set before the helper's object is first active.
  std::vector<BaseAdAudio*> listAdRes;
  // The providers in use, one per type (by the type's int).
  const std::map<int, BaseAdAudio*>& listAdUse() const { return listAdUse_; }
  // Last start or end of an audio ad, ms of SdkUtil::CurrentTimeMilis; 0 at start.
  std::int64_t tShowAd = 0;

  // An audio ad with its logo in `rectTf` on `cv`, when the gates allow one.
  static void show(engine::UiCanvas* cv, engine::UiRect* rectTf);
  // The same with the logo at a point of the screen.
  static void show(int xOffset, int yOffset, int size);
  // Every provider goes out of sight; an ad that plays is not stopped.
  static void hide();
  // Every provider ends its ad.
  static void close();

  // The cool-down has passed.
  bool isOverTimeShow() const;
  // An audio ad started or ended: the cool-down starts again.
  void onShowAd(BaseAdAudio* provider);
  void onCloseAd(BaseAdAudio* provider);

  // The consent answer: state 0 the dialog was shown, 1 with a string of more than 5
  // characters the consent given. Anything else is ignored.
  void onShowCmp(int state, const std::string& des);
  void onShowCmpNative();
  // Stores the string as "mem_iab_tcv2" and hands it to every provider.
  void onCMPOK(const std::string& iABTCv2String);

 protected:
  // The first helper registers, maps its providers, wakes them and hears the consent; a
  // later one destroys its own object.
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  // The helper when a show request passes every gate; else null, with the log line of the
  // refusal.
  static AdAudioHelper* passingGates();

  std::map<int, BaseAdAudio*> listAdUse_;
  MainThreadConsent consent_;
};
