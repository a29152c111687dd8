#include "app/first_scene.hpp"

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "match/flow/arena_scene.hpp"
#include "platform/android/app_lifecycle.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/editor/ads_editor_panels.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/ads/networks/admob_legacy/ads_admob.hpp"
#include "sdk/ads/networks/ads_facade_builder.hpp"
#include "sdk/ads/networks/myadsopen/my_ads_open_bridge.hpp"
#include "sdk/ads/placement/ad_audio_helper.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/core/analytics/analytics_objects.hpp"
#include "sdk/core/api/api_manager.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace app {

void buildFirstScene(engine::Scene& scene) {
  engine::GameObject& camera = scene.create("Main Camera");
  camera.tag = engine::Camera::kMainTag;
  // Behind the play plane, looking at it; only x and y place the view.
  camera.setLocalPosition({0.0f, 0.0f, -10.0f});
  camera.add<engine::Camera>();
  // Before any producer thread can hand work to the main thread.
  rodove::sdk::MainThreadDispatcher::CreateInScene(scene);
  AdsProcessCB::CreateInScene(scene);
  rodove::sdk::createAnalyticsObjects(scene);
  // Before the ad facade, which tells it at its creation that ads are removed.
  rodove::sdk::GameHelper::CreateInScene(scene);
  // The legacy AdMob adapter serves the native-ad show only; it is kept out of the registry.
  rodove::sdk::AdsHelper& ads = rodove::sdk::buildAdsFacade(
      scene, rodove::sdk::createAdNetworks(scene), [&scene](rodove::sdk::AdsHelper& facade) {
        rodove::sdk::AdsAdmob& legacy = rodove::sdk::AdsAdmob::CreateInScene(scene);
        legacy.advhelper = &facade;
        facade.adsAdmob = &legacy;
      });
  scene.keepAcrossLoads(ads.gameObject());
  GameAdsHelperBridge::CreateInScene(scene);
  // The maker's own app-open plugin is never driven; its bridge only answers its messages.
  rodove::sdk::MyAdsOpenBridge::CreateInScene(scene);
  AdAudioHelper::CreateInScene(scene);
  // The phone's trips to the background, which the bridge hears of.
  platform::android::AppLifecycle::CreateInScene(scene);
  AdCanvasHelper::CreateInScene(scene);
  // Before start-up, whose first frame preloads the more-games pictures through them.
  rodove::sdk::ImageLoader::CreateInScene(scene);
  rodove::sdk::DownLoadUtil::CreateInScene(scene);
  // Before start-up, whose launch event and queue replay it sends.
  Myapi::ApiManager::CreateInScene(scene);
  rodove::sdk::SDKManager::CreateInScene(scene);
  rodove::sdk::buildAdsEditor(scene);
  // The game manager's first frame opens the menu.
  Battle::ArenaScene::BuildGame(scene, &camera);
}

}  // namespace app
