#pragma once

// The application's constants in one place. What a deployment sets (the id at the event-log
// server, the store's web page, the event-log server, the Yandex ad units, the in-game ad
// SDKs' keys) comes from the build's settings (see CMakeLists.txt); the rest is the
// application's own.
class AppConfig {
 public:
  AppConfig() = default;

  // This application's id at the event-log server.
  static const int gameID;
  // The version code of this build: stored on the first launch, compared by the update check
  // and sent with every event-log post.
  static constexpr int verapp = 10;
  static constexpr bool isDataEncode = false;
  static constexpr const char* appid = "com.zelko.dunvale";
  // Store links of an application id ({0}).
  static constexpr const char* urlstore = "market://details?id={0}";
  static const char* const urlstorehttp;
  // The event-log server's base URL, used until remote configuration gives another.
  static const char* const urlLogEvent;
  static constexpr const char* urlPolicy = "";
  static constexpr bool isOnlyDefault = false;
  static constexpr bool isBannerIpad = false;

  // Ad steps used while remote configuration gives none.
  static constexpr const char* defaultStepBanner = "cir:3#re:0";
  static constexpr const char* defaultStepFull = "cir:3#re:0,10";
  static constexpr const char* defaultExcluseFull = "";
  static constexpr const char* defaultStepGift = "cir:3#re:0";
  // Percentage of ad revenue reported.
  static constexpr int PerValuePostFir = 100;
  static constexpr bool isAddAdsMob = true;
  static constexpr bool isMytargetNewest = true;

  // High-priority floor indexes; -1: none.
  static constexpr int AdmobIdxHighPBn = -1;
  static constexpr int AdmobIdxHighPFull = -1;
  static constexpr int AdmobIdxHighPGift = -1;
  static constexpr const char* AdmobBnFloor = "";
  static constexpr const char* AdmobBnClFloor = "";
  static constexpr const char* AdmobBnRectFloor = "";
  static constexpr const char* AdmobFullFloor = "";
  static constexpr const char* AdmobGiftFloor = "";
  static constexpr const char* TargetBnFloor = "";
  static constexpr const char* TargetFullFloor = "";
  static constexpr const char* TargetGiftFloor = "";
  // ';'-separated Yandex ad-unit ids: two for banners, three each for the full-screen kinds.
  static const char* const YandexBnFloor;
  static const char* const YandexFullFloor;
  static const char* const YandexGiftFloor;
  // The AdMob adapter's default ad units (the last floor of each ladder) and the test-device
  // hash its plugin is given at start-up (32 uppercase hexadecimal digits; empty: none).
  static const char* const AdmobBannerId;
  static const char* const AdmobBannerClId;
  static const char* const AdmobFullId;
  static const char* const AdmobGiftId;
  static const char* const AdmobTestDevices;
  // The TopOn application key (32 lower-case hexadecimal digits) and its splash placement id.
  static const char* const toponAppKey;
  static const char* const toponSplashId;
  // The low-tier AdMob adapter's fixed ad units.
  static const char* const AdmobLowBannerId;
  static const char* const AdmobLowFullId;
  static const char* const AdmobLowGiftId;
  // The audio-ad SDK's application key: a credential, never written to the log.
  static const char* const odeeoAppKey;
  // The ironSource SDK's application key, likewise; the desktop's stand-in takes any.
  static const char* const ironSourceAppKey;
  // The billboard SDKs' credentials, never written to the log: Adverty's API key, and
  // Bidstack's placement ids, five kinds separated by "#", each kind's ids by ",".
  static const char* const advertyApiKey;
  static const char* const bidstackPlacementIds;
};
