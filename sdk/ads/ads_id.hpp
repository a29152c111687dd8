#pragma once

#include <string>

// Application and ad-unit ids per platform, as one record; nothing fills or reads it.
struct AdsId {
  std::string andAppId;
  std::string andBannerId;
  std::string andFullId;
  std::string andRewardId;
  std::string iosAppId;
  std::string iosBannerId;
  std::string iosFullId;
  std::string iosRewardId;
};
