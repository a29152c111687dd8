#pragma once

#include <string>

#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {

// Stored values that remote configuration writes for others to read.
struct ConfigKeys {
  // Read by nobody in this system.
  inline static const PrefsKey<int> kLvKtro{"cf_lv_ktro", 0};
  // The ironSource-logic switch, kept 0 unless the install came from ironSource.
  inline static const PrefsKey<int> kLogicIron{"mem_cf_login_iron", 0};
  // Default app-open ids of AdMob, MAX and ironSource, and AdMob's full-image id.
  inline static const PrefsKey<std::string> kDefaultOpenIdAdmob{"mem_df0_open_id", ""};
  inline static const PrefsKey<std::string> kDefaultOpenIdMax{"mem_df6_open_id", ""};
  inline static const PrefsKey<std::string> kDefaultOpenIdIron{"mem_df3_open_id", ""};
  inline static const PrefsKey<std::string> kDefaultFullImageId{"mem_df_full_img_id", ""};
  // The push-messaging token. A credential of the install: never written to the log.
  inline static const PrefsKey<std::string> kGcmId{"get_gcm_id", ""};
};

}  // namespace rodove::sdk
