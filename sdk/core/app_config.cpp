#include "sdk/core/app_config.hpp"

// Deployment values arrive as compile definitions from the build's cache variables. The
// pointers are constant-initialised, so stored-value defaults built from them while the
// program starts already see them.
#ifndef DUNVALE_GAME_ID
#define DUNVALE_GAME_ID 0
#endif
#ifndef DUNVALE_STORE_WEB_URL
#define DUNVALE_STORE_WEB_URL ""
#endif
#ifndef DUNVALE_EVENT_LOG_URL
#define DUNVALE_EVENT_LOG_URL ""
#endif
#ifndef DUNVALE_YANDEX_BANNER_UNITS
#define DUNVALE_YANDEX_BANNER_UNITS ""
#endif
#ifndef DUNVALE_YANDEX_FULL_UNITS
#define DUNVALE_YANDEX_FULL_UNITS ""
#endif
#ifndef DUNVALE_YANDEX_GIFT_UNITS
#define DUNVALE_YANDEX_GIFT_UNITS ""
#endif
#ifndef DUNVALE_ADMOB_BANNER_ID
#define DUNVALE_ADMOB_BANNER_ID ""
#endif
#ifndef DUNVALE_ADMOB_BANNER_CL_ID
#define DUNVALE_ADMOB_BANNER_CL_ID ""
#endif
#ifndef DUNVALE_ADMOB_FULL_ID
#define DUNVALE_ADMOB_FULL_ID ""
#endif
#ifndef DUNVALE_ADMOB_GIFT_ID
#define DUNVALE_ADMOB_GIFT_ID ""
#endif
#ifndef DUNVALE_ADMOB_TEST_DEVICES
#define DUNVALE_ADMOB_TEST_DEVICES ""
#endif
#ifndef DUNVALE_IRONSOURCE_APP_KEY
#define DUNVALE_IRONSOURCE_APP_KEY ""
#endif
#ifndef DUNVALE_TOPON_APP_KEY
#define DUNVALE_TOPON_APP_KEY ""
#endif
#ifndef DUNVALE_TOPON_SPLASH_ID
#define DUNVALE_TOPON_SPLASH_ID ""
#endif
#ifndef DUNVALE_ADMOB_LOW_BANNER_ID
#define DUNVALE_ADMOB_LOW_BANNER_ID ""
#endif
#ifndef DUNVALE_ADMOB_LOW_FULL_ID
#define DUNVALE_ADMOB_LOW_FULL_ID ""
#endif
#ifndef DUNVALE_ADMOB_LOW_GIFT_ID
#define DUNVALE_ADMOB_LOW_GIFT_ID ""
#endif
#ifndef DUNVALE_ODEEO_APP_KEY
#define DUNVALE_ODEEO_APP_KEY ""
#endif
#ifndef DUNVALE_ADVERTY_API_KEY
#define DUNVALE_ADVERTY_API_KEY ""
#endif
#ifndef DUNVALE_BIDSTACK_PLACEMENTS
#define DUNVALE_BIDSTACK_PLACEMENTS ""
#endif

const int AppConfig::gameID = DUNVALE_GAME_ID;
const char* const AppConfig::urlstorehttp = DUNVALE_STORE_WEB_URL;
const char* const AppConfig::urlLogEvent = DUNVALE_EVENT_LOG_URL;
const char* const AppConfig::YandexBnFloor = DUNVALE_YANDEX_BANNER_UNITS;
const char* const AppConfig::YandexFullFloor = DUNVALE_YANDEX_FULL_UNITS;
const char* const AppConfig::YandexGiftFloor = DUNVALE_YANDEX_GIFT_UNITS;
const char* const AppConfig::AdmobBannerId = DUNVALE_ADMOB_BANNER_ID;
const char* const AppConfig::AdmobBannerClId = DUNVALE_ADMOB_BANNER_CL_ID;
const char* const AppConfig::AdmobFullId = DUNVALE_ADMOB_FULL_ID;
const char* const AppConfig::AdmobGiftId = DUNVALE_ADMOB_GIFT_ID;
const char* const AppConfig::AdmobTestDevices = DUNVALE_ADMOB_TEST_DEVICES;
const char* const AppConfig::toponAppKey = DUNVALE_TOPON_APP_KEY;
const char* const AppConfig::toponSplashId = DUNVALE_TOPON_SPLASH_ID;
const char* const AppConfig::AdmobLowBannerId = DUNVALE_ADMOB_LOW_BANNER_ID;
const char* const AppConfig::AdmobLowFullId = DUNVALE_ADMOB_LOW_FULL_ID;
const char* const AppConfig::AdmobLowGiftId = DUNVALE_ADMOB_LOW_GIFT_ID;
const char* const AppConfig::odeeoAppKey = DUNVALE_ODEEO_APP_KEY;
const char* const AppConfig::ironSourceAppKey = DUNVALE_IRONSOURCE_APP_KEY;
const char* const AppConfig::advertyApiKey = DUNVALE_ADVERTY_API_KEY;
const char* const AppConfig::bidstackPlacementIds = DUNVALE_BIDSTACK_PLACEMENTS;
