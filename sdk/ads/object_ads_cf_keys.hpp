#pragma once

#include <string>

#include "sdk/core/app_config.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

// The stored keys of the ads configuration, each with the default a load from an empty store
// gives. Internal to ObjectAdsCf.
namespace object_ads_cf_keys {

using IntKey = rodove::sdk::PrefsKey<int>;
using TextKey = rodove::sdk::PrefsKey<std::string>;

inline const IntKey kMaskAdsStatus{"cf_mask_ads_status", 15};
inline const IntKey kOpenAdShowtype{"cf_open_ad_type", 4};
inline const IntKey kOpenAdShowat{"cf_open_ad_showat", 1};
inline const IntKey kOpenAdIsShowFirstOpen{"cf_open_ad_show_firstopen", 1};
inline const IntKey kOpenAdDelTimeOpen{"cf_open_ad_deltime", 30};
inline const IntKey kOpenadLvshow{"cf_open_ad_level_show", 1};
inline const IntKey kOpenAdTimeWaitShowFirst{"cf_open_ad_wait_first", 60};
inline const IntKey kTypeMyopenAd{"cf_type_myopenad", 0};
// Written only: the banner show reads it itself.
inline const IntKey kVerShowBanner{"android_build_ver_show_bn", 0};
inline const IntKey kTimeReloadBanner{"cf_time_reload_banner", 10};
inline const IntKey kTimeChangeCl2Banner{"cf_time_change_banner", 15};
inline const IntKey kTimeAutoReloadBanner{"cf_time_autoreload_banner", -1};
inline const IntKey kTimeAutoReloadBannerCl{"cf_time_autoreload_bannercl", -1};
inline const IntKey kTypeAutoReloadBannerCl{"cf_type_autoreload_bannercl", 0};
inline const TextKey kStepShowBanner{"cf_step_banner", AppConfig::defaultStepBanner};
inline const TextKey kStepFloorGrECPMBanner{"conf_banner_floor_ecpm", AppConfig::AdmobBnFloor};
inline const TextKey kStepFloorGrECPMBannerCollapse{"conf_bannercl_floor_ecpm",
                                                    AppConfig::AdmobBnClFloor};
inline const TextKey kStepFloorGrECPMBannerRect{"conf_bannerrect_floor_ecpm",
                                                AppConfig::AdmobBnRectFloor};
inline const IntKey kIdxHighPriorityBanner{"conf_banner_high_ecpm", AppConfig::AdmobIdxHighPBn};
// Loaded only: nothing saves the native step.
inline const TextKey kNativeStepShow{"cf_step_native", "0,10"};
inline const IntKey kFullTotalOfday{"cf_fullTotalOfday", 200};
inline const IntKey kFullLevelStart{"cf_fullLevelStart", 1};
inline const IntKey kFullSessionStart{"cf_fullSessionStart", 1};
inline const IntKey kFull2LevelStart{"cf_full2LevelStart", 2000};
// Seconds.
inline const IntKey kFullTimeStart{"cf_fullTimeStart", 0};
inline const IntKey kFullDeltatime{"cf_fullDeltatime", 30000};
inline const IntKey kFull2Deltatime{"cf_full2Deltatime", 150000};
inline const IntKey kFullShowPlaying{"cf_fullShowPlaying", 0};
inline const IntKey kFullDefaultNumover{"cf_fulldefaultnumover", 1};
inline const IntKey kFull2Numover{"cf_full2numover", 2};
inline const TextKey kStepShowFull{"cf_step_full", AppConfig::defaultStepFull};
inline const TextKey kStepShowFull2{"cf_step_full2", ""};
inline const TextKey kIntervalnumoverfull{"cf_fullNumover", ""};
inline const TextKey kStepFloorECPMFull{"conf_full_floor_ecpm", AppConfig::AdmobFullFloor};
inline const IntKey kIdxHighPriorityFull{"conf_full_high_ecpm", AppConfig::AdmobIdxHighPFull};
inline const TextKey kStepFloorECPMGift{"conf_gift_floor_ecpm", AppConfig::AdmobGiftFloor};
inline const IntKey kIdxHighPriorityGift{"conf_gift_high_ecpm", AppConfig::AdmobIdxHighPGift};
inline const TextKey kExcluseFullrunning{"cf_full_excluse_run", AppConfig::defaultExcluseFull};
inline const IntKey kIsLoadMaxLow{"cf_load_maxlow", 0};
inline const IntKey kGiftTotalOfday{"cf_giftTotalOfday", 200};
inline const IntKey kGiftDeltatime{"cf_giftDeltatime", 5000};
inline const TextKey kStepShowGift{"cf_step_gift", AppConfig::defaultStepGift};
inline const TextKey kMytargetStepFloorECPMBanner{"mytarget_banner_floor_ecpm",
                                                  AppConfig::TargetBnFloor};
inline const TextKey kMytargetStepFloorECPMFull{"mytarget_full_floor_ecpm",
                                                AppConfig::TargetFullFloor};
inline const TextKey kMytargetStepFloorECPMGift{"mytarget_gift_floor_ecpm",
                                                AppConfig::TargetGiftFloor};
// The built-in Yandex ladders are this deployment's ad units.
inline const TextKey kYandexStepFloorECPMBanner{"yandex_banner_floor_ecpm",
                                                AppConfig::YandexBnFloor};
inline const TextKey kYandexStepFloorECPMFull{"yandex_full_floor_ecpm", AppConfig::YandexFullFloor};
inline const TextKey kYandexStepFloorECPMGift{"yandex_gift_floor_ecpm", AppConfig::YandexGiftFloor};
// Decides how the conditions in kSpecialData are counted; 0 means by launches.
inline const IntKey kSpecialType{"cf_special_type", 0};
// Holds a JSON list; the empty default skips decoding and leaves no conditions.
inline const TextKey kSpecialData{"cf_special_data", ""};
inline const IntKey kTypeLoadStart{"cf_type_full_start", 1};

}  // namespace object_ads_cf_keys
