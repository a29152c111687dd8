// AdsHelper: the collapsible and rectangle banners of the AdMob adapter with their placement
// flags, the requests that waited for the networks, the house banner and the native ad.
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_text.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {
namespace {

// The house banner: "image;action".
const PrefsKey<std::string> kMyBanner{"key_my_banner", ""};
constexpr std::size_t kMinMyBannerLength = 6;

// A placement flag as the configuration writes it: a number, a numeric text, true or false,
// or null (0); nothing for anything else.
std::optional<int> flagOf(const MyJson::JsonValue& value) {
  switch (value.kind()) {
    case MyJson::JsonValue::Kind::Number:
      return jsonNumberToInt(value.asDouble());
    case MyJson::JsonValue::Kind::String:
      return parseInt32(value.asString());
    case MyJson::JsonValue::Kind::Bool:
      return value.asBool() ? 1 : 0;
    case MyJson::JsonValue::Kind::Null:
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace

void AdsHelper::onAdsInitSuc() {
  engine::logDebug(fmt::format("mysdk: ads Adshelper onAdsInitSuc wbn={}, wbncl={}, wrect={}",
                               isWaitShowBanner, isWaitShowCollapseBanner, isWaitShowRectBanner));
  isInitSuc = true;
  if (isWaitShowBanner) {
    isWaitShowBanner = false;
    showBanner(bnLocation, bnOrien, bnWidth, bnDxCenter);
  }
  if (isWaitShowCollapseBanner) {
    isWaitShowCollapseBanner = false;
    showBannerCollapse(memPlacementCl, bnCollapseLocation, bnOrien, bnClWidth, bnClDxCenter, 1);
  }
  if (isWaitShowRectBanner) {
    isWaitShowRectBanner = false;
    showBannerRect(memPlacementRect, bnRectLocation, bnRectWidth, bnRectDxCenter, bnRectDyVertical,
                   1);
  }
}

bool AdsHelper::showBannerCollapse(const std::string& placement, AD_BANNER_POS location,
                                   App_Open_ad_Orien orien, int width, float dxCenter,
                                   int dfFlagShow) {
  if (isBannerBlocked()) {
    hideBannerBackdrop();
    return false;
  }
  bnCollapseLocation = location;
  bnOrien = orien;
  bnClWidth = width;
  bnClDxCenter = dxCenter;
  memPlacementCl = placement;
  if (getCfCollapsePlacement(placement, dfFlagShow) == 0) {
    hideBannerCollapse();
    showBanner(location, orien, width, dxCenter);
    return false;
  }
  if (!isInitSuc) {
    isWaitShowCollapseBanner = true;
    engine::logDebug("mysdk: ads helper wait showBannerCollapse");
    return true;
  }
  isWaitShowCollapseBanner = false;
  if (!adsAdmobMy) return false;
  adsAdmobMy->showCollapseBanner(
      placement, static_cast<int>(bnCollapseLocation), width, dxCenter,
      [self = handleAs<AdsHelper>()](AD_State state) {
        if (!self) return;
        if (state == AD_State::AD_SHOW || state == AD_State::AD_LOAD_OK) {
          self->stateMybanner = -1;
        }
      });
  return true;
}

void AdsHelper::showBannerRect(const std::string& placement, AD_BANNER_POS location, float width,
                               float dxCenter, float dyVertical, int dfFlagShow) {
  if (isBannerBlocked()) return;
  if (getCfCollapsePlacement(placement, dfFlagShow) == 0) {
    engine::logDebug("ads helper showBannerRect not cf show");
    return;
  }
  memPlacementRect = placement;
  bnRectLocation = location;
  bnRectWidth = width;
  bnRectDxCenter = dxCenter;
  bnRectDyVertical = dyVertical;
  if (!isInitSuc) {
    isWaitShowRectBanner = true;
    engine::logDebug("mysdk: ads helper wait showBannerRect");
    return;
  }
  isWaitShowRectBanner = false;
  if (!adsAdmobMy) return;
  adsAdmobMy->showRectBanner(static_cast<int>(bnRectLocation), width, dxCenter, dyVertical,
                             [self = handleAs<AdsHelper>()](AD_State state) {
                               if (!self) return;
                               if (state == AD_State::AD_SHOW || state == AD_State::AD_LOAD_OK) {
                                 self->stateMybanner = -1;
                               }
                             });
}

void AdsHelper::hideBannerCollapse() {
  if (adsAdmobMy) adsAdmobMy->hideCollapseBanner();
}

void AdsHelper::hideBannerRect() {
  if (adsAdmobMy) adsAdmobMy->hideRectBanner();
}

int AdsHelper::getCfCollapsePlacement(const std::string& placement, int dfValue) {
  if (const auto found = listCfCollapse.find(placement); found != listCfCollapse.end()) {
    return found->second;
  }
  if (dfValue < 0) return 0;
  listCfCollapse[placement] = dfValue;
  return dfValue;
}

void AdsHelper::parserConfigCollapse(const std::string& config) {
  engine::logDebug("mysdk: ads helper parserConfigCollapse=" + config);
  const MyJson::JsonValue decoded = MyJson::JsonDecoder::DecodeText(config);
  if (!decoded.isMap()) return;
  for (const MyJson::JsonMember& member : decoded.asMap()) {
    const std::optional<int> flag = flagOf(member.value);
    // A value that is no flag ends the reading; the placements before it stay.
    if (!flag) return;
    listCfCollapse[std::string(member.name)] = *flag;
  }
}

void AdsHelper::initMyBanner() {
  const std::string text = kMyBanner.get();
  if (text.size() < kMinMyBannerLength) return;
  std::vector<std::string_view> parts;
  for (std::string_view part : splitText(text, ';')) {
    if (!part.empty()) parts.push_back(part);
  }
  if (parts.size() < 2) return;
  imgBanner = std::string(parts[0]);
  actionBanner = std::string(parts[1]);
}

void AdsHelper::showNative(engine::GameObject* obAds, AdCallBack cb) {
  if (isRemoveAds(0)) return;
  if (listStepShowNative.empty()) initListNative();
  isShowNatie = true;
  if (adsAdmob) adsAdmob->showNative(obAds, std::move(cb));
}

}  // namespace rodove::sdk
