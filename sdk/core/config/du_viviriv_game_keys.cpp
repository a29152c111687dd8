// The game and service keys of remote configuration: each applies only when its remote value
// is not empty, in the order below, and goes to the store for its reader.
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/ads/placement/ad_canvas_hooks.hpp"
#include "sdk/core/analytics/analytics_keys.hpp"
#include "sdk/core/config/billboard_default_fold.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/config/log_url_rule.hpp"
#include "sdk/core/config/remote_json.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/sdk_manager_keys.hpp"

namespace rodove::sdk {
namespace {

void storeNumber(const char* remoteKey, const PrefsKey<int>& key) {
  if (const auto value = RemoteJson::number(remoteKey)) key.set(*value);
}

void storeText(const char* remoteKey, const PrefsKey<std::string>& key) {
  if (const auto value = RemoteJson::text(remoteKey)) key.set(*value);
}

void applyTrackingGate() {
  const auto value = RemoteJson::number("level_show_request_IDFA_iOS");
  if (!value) return;
  // Once the permission was asked (stored -1) no remote value brings the request back.
  if (GameKeys::kRequestIdfa.stored().value_or(GameKeys::kRequestIdfaGateDefault) >= 1) {
    GameKeys::kRequestIdfa.set(*value);
  }
}

void applyCollapsePlacements() {
  const auto value = RemoteJson::text("cf_bncl_placement");
  if (!value) return;
  ads_helper_keys::kCollapsePlacements.set(*value);
  if (AdsHelperHooks* ads = AdsHelperHooks::current()) ads->parserConfigCollapse(*value);
}

void applyLogUrl() {
  const auto value = RemoteJson::text("cf_url_mylog");
  if (!value) return;
  if (LogUrlRule::accepts(*value)) {
    GameKeys::kUrlLog.set(*value);
  } else {
    engine::logWarning("mysdk: firhelper cf_url_mylog refused, the event log keeps its URL: " +
                       *value);
  }
}

void applyRevenuePercent() {
  const auto value = RemoteJson::number("cf_per_post_adva");
  if (!value) return;
  AnalyticsKeys::kPercentReported.set(*value);
  // Revenue events of this run already use it.
  DUViviriv::perPostAdVa = *value;
}

void applyBillboardDefaults(AdCanvasHooks& billboards) {
  const auto value = RemoteJson::text("adcanvas_df_v1_android");
  if (!value) return;
  const MyJson::JsonValue decoded = MyJson::JsonDecoder::DecodeText(*value);
  if (!decoded.isMap()) return;
  if (const MyJson::JsonValue* list = decoded.find("6x5")) {
    if (!list->isList()) throw std::runtime_error("adcanvas_df_v1_android: 6x5 is not a list");
    if (const auto folded = BillboardDefaultFold::fold(list->asList())) {
      engine::logDebug("mysdk: fir adcanvas get cf5=" + *folded);
      GameKeys::kAdcanvasDefault.set(*folded);
    }
  }
  billboards.configDefault();
}

void applyBillboardKeys(AdCanvasHooks& billboards) {
  applyBillboardDefaults(billboards);
  if (const auto list = RemoteJson::text("adcanvas_cf_list_show_and")) {
    GameKeys::kListAdcanvas.set(*list);
    billboards.initListAdcanvas(*list);
  }
  // The video pattern alone: the provider rotation is the list above.
  if (const auto video = RemoteJson::text("adcanvas_cf_listvideo_and")) {
    GameKeys::kAdcanvasVideo.set(*video);
    billboards.initListVideo(*video);
  }
}

}  // namespace

void DUViviriv::parserCfGame() {
  namespace startup = sdk_manager_keys;
  applyTrackingGate();
  applyCollapsePlacements();
  storeNumber("cf_ver_os_show_idfa", GameKeys::kVerOsShowIdfa);
  storeNumber("cf_ver_game_show_idfa", GameKeys::kVerGameShowIdfa);
  storeText("LvShowRate", startup::kLevelsShowRate);
  storeNumber("cf_count_open_checkcon", startup::kCountOpenCheckCon);
  storeNumber("cf_lv_checkcon", startup::kLevelCheckCon);
  if (const auto value = RemoteJson::number("cf_trathai_xadu")) {
    engine::logDebug(fmt::format("mysdk: firhelper cf_trathai_xadu={0}", *value));
    GameKeys::kTrathaiXadu.set(*value);
  }
  storeNumber("cf_adcanvas_CMP", GameKeys::kAdcanvasCmp);
  storeNumber("cf_adcanvas_enable", GameKeys::kAdcanvasEnable);
  storeNumber("cf_adcanvas_alshow", GameKeys::kAdcanvasAlshow);
  storeNumber("cf_adcanvas_click", GameKeys::kAdcanvasClick);
  storeNumber("cf_adaudio_enable", GameKeys::kAdaudioEnable);
  storeNumber("cf_adaudio_CMP", GameKeys::kAdaudioCmp);
  storeNumber("cf_adaudio_deltatime", GameKeys::kAdaudioDeltatime);
  storeNumber("cf_adaudio_cofull", GameKeys::kAdaudioCofull);
  storeNumber("cf_flag_mylog", GameKeys::kFlagLog);
  applyLogUrl();
  storeNumber("is_unload_when_lowmem", startup::kUnloadWhenLowMem);
  applyRevenuePercent();
  storeNumber("time_splash_scr", startup::kSplashTime);
  storeNumber("cf_show_first_open", startup::kShowFirstOpen);
  if (AdCanvasHooks* billboards = AdCanvasHooks::current()) applyBillboardKeys(*billboards);
}

}  // namespace rodove::sdk
