#pragma once

// The stored keys of the ads configuration, each with the default a load from an empty store
// gives. Internal to ObjectAdsCf.
namespace object_ads_cf_keys {

struct IntKey {
  const char* key;
  int def;
};
struct TextKey {
  const char* key;
  const char* def;
};

inline constexpr IntKey kMaskAdsStatus{"cf_mask_ads_status", 15};
inline constexpr IntKey kOpenAdShowtype{"cf_open_ad_type", 4};
inline constexpr IntKey kOpenAdShowat{"cf_open_ad_showat", 1};
inline constexpr IntKey kOpenAdIsShowFirstOpen{"cf_open_ad_show_firstopen", 1};
inline constexpr IntKey kOpenAdDelTimeOpen{"cf_open_ad_deltime", 30};
inline constexpr IntKey kOpenadLvshow{"cf_open_ad_level_show", 1};
inline constexpr IntKey kOpenAdTimeWaitShowFirst{"cf_open_ad_wait_first", 60};
inline constexpr IntKey kTypeMyopenAd{"cf_type_myopenad", 0};
// Written only: the banner show reads it itself.
inline constexpr IntKey kVerShowBanner{"android_build_ver_show_bn", 0};
inline constexpr IntKey kTimeReloadBanner{"cf_time_reload_banner", 10};
inline constexpr IntKey kTimeChangeCl2Banner{"cf_time_change_banner", 15};
inline constexpr IntKey kTimeAutoReloadBanner{"cf_time_autoreload_banner", -1};
inline constexpr IntKey kTimeAutoReloadBannerCl{"cf_time_autoreload_bannercl", -1};
inline constexpr IntKey kTypeAutoReloadBannerCl{"cf_type_autoreload_bannercl", 0};
inline constexpr TextKey kStepShowBanner{"cf_step_banner", "cir:3#re:0"};
inline constexpr TextKey kStepFloorGrECPMBanner{"conf_banner_floor_ecpm", ""};
inline constexpr TextKey kStepFloorGrECPMBannerCollapse{"conf_bannercl_floor_ecpm", ""};
inline constexpr TextKey kStepFloorGrECPMBannerRect{"conf_bannerrect_floor_ecpm", ""};
inline constexpr IntKey kIdxHighPriorityBanner{"conf_banner_high_ecpm", -1};
// Loaded only: nothing saves the native step.
inline constexpr TextKey kNativeStepShow{"cf_step_native", "0,10"};
inline constexpr IntKey kFullTotalOfday{"cf_fullTotalOfday", 200};
inline constexpr IntKey kFullLevelStart{"cf_fullLevelStart", 1};
inline constexpr IntKey kFullSessionStart{"cf_fullSessionStart", 1};
inline constexpr IntKey kFull2LevelStart{"cf_full2LevelStart", 2000};
// Seconds.
inline constexpr IntKey kFullTimeStart{"cf_fullTimeStart", 0};
inline constexpr IntKey kFullDeltatime{"cf_fullDeltatime", 30000};
inline constexpr IntKey kFull2Deltatime{"cf_full2Deltatime", 150000};
inline constexpr IntKey kFullShowPlaying{"cf_fullShowPlaying", 0};
inline constexpr IntKey kFullDefaultNumover{"cf_fulldefaultnumover", 1};
inline constexpr IntKey kFull2Numover{"cf_full2numover", 2};
inline constexpr TextKey kStepShowFull{"cf_step_full", "cir:3#re:0,10"};
inline constexpr TextKey kStepShowFull2{"cf_step_full2", ""};
inline constexpr TextKey kIntervalnumoverfull{"cf_fullNumover", ""};
inline constexpr TextKey kStepFloorECPMFull{"conf_full_floor_ecpm", ""};
inline constexpr IntKey kIdxHighPriorityFull{"conf_full_high_ecpm", -1};
inline constexpr TextKey kStepFloorECPMGift{"conf_gift_floor_ecpm", ""};
inline constexpr IntKey kIdxHighPriorityGift{"conf_gift_high_ecpm", -1};
inline constexpr TextKey kExcluseFullrunning{"cf_full_excluse_run", ""};
inline constexpr IntKey kIsLoadMaxLow{"cf_load_maxlow", 0};
inline constexpr IntKey kGiftTotalOfday{"cf_giftTotalOfday", 200};
inline constexpr IntKey kGiftDeltatime{"cf_giftDeltatime", 5000};
inline constexpr TextKey kStepShowGift{"cf_step_gift", "cir:3#re:0"};
inline constexpr TextKey kMytargetStepFloorECPMBanner{"mytarget_banner_floor_ecpm", ""};
inline constexpr TextKey kMytargetStepFloorECPMFull{"mytarget_full_floor_ecpm", ""};
inline constexpr TextKey kMytargetStepFloorECPMGift{"mytarget_gift_floor_ecpm", ""};
// The built-in Yandex ladders are this deployment's ad units.
inline constexpr TextKey kYandexStepFloorECPMBanner{"yandex_banner_floor_ecpm",
                                                    "R-M-2741806-1;R-M-2741806-2"};
inline constexpr TextKey kYandexStepFloorECPMFull{"yandex_full_floor_ecpm",
                                                  "R-M-2741806-3;R-M-2741806-4;R-M-2741806-5"};
inline constexpr TextKey kYandexStepFloorECPMGift{"yandex_gift_floor_ecpm",
                                                  "R-M-2741806-6;R-M-2741806-7;R-M-2741806-8"};
inline constexpr IntKey kSpecialType{"cf_special_type", 0};
inline constexpr TextKey kSpecialData{"cf_special_data", ""};
inline constexpr IntKey kTypeLoadStart{"cf_type_full_start", 1};

}  // namespace object_ads_cf_keys
