#pragma once

#include "sdk/core/json/json_value.hpp"

class ObjectAdsCf;

namespace rodove::sdk {

class AdsHelperHooks;

// The ad sections of remote configuration, one member at a time: each function applies the
// keys it knows, in the order the configuration defines for them (not the order of the
// text); a key that is absent is left alone. A value of the wrong kind throws (see
// RemoteJson). Main thread.
class RemoteAdsSections {
 public:
  // A member of "ads_region_android". The revenue keys ("is_log_admob_va2af",
  // "is_log_admob_va2af_me", "ad_va_divide") count only in the "default" member.
  static void applyAdsMember(const MyJson::JsonMap& member, ObjectAdsCf& cf, AdsHelperHooks& facade,
                             bool isDefault);
  // A member of "ads_region2_android": the second interstitial.
  static void applyFull2Member(const MyJson::JsonMap& member, ObjectAdsCf& cf);
  // A member of "admob_floor_cpm_new_android".
  static void applyAdmobFloorMember(const MyJson::JsonMap& member, ObjectAdsCf& cf);
  // A member of "mytarget_floor_cpm_android" or "yandex_floor_cpm_android".
  static void applyMyTargetFloorMember(const MyJson::JsonMap& member, ObjectAdsCf& cf);
  static void applyYandexFloorMember(const MyJson::JsonMap& member, ObjectAdsCf& cf);
  // "admob_defaultid_android": the default ad-unit ids of AdMob, MAX and ironSource. True
  // when a network member was handled.
  static bool applyDefaultIds(const MyJson::JsonMap& section);
};

}  // namespace rodove::sdk
