#include "sdk/core/app_config.hpp"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

namespace {

std::size_t units(std::string_view list) {
  return list.empty() ? 0 : static_cast<std::size_t>(std::count(list.begin(), list.end(), ';')) + 1;
}

TEST(AppConfigTest, TheYandexUnitListsKeepTheirSeparatorsThroughTheBuildSettings) {
  // The build passes the lists as compile definitions, where a ';' is easily lost.
  EXPECT_EQ(units(AppConfig::YandexBnFloor), 2u) << AppConfig::YandexBnFloor;
  EXPECT_EQ(units(AppConfig::YandexFullFloor), 3u) << AppConfig::YandexFullFloor;
  EXPECT_EQ(units(AppConfig::YandexGiftFloor), 3u) << AppConfig::YandexGiftFloor;
}

TEST(AppConfigTest, TheStoreLinksTakeTheApplicationId) {
  EXPECT_NE(std::string_view(AppConfig::urlstore).find("{0}"), std::string_view::npos);
  EXPECT_NE(std::string_view(AppConfig::urlstorehttp).find("{0}"), std::string_view::npos);
  EXPECT_EQ(std::string_view(AppConfig::appid), "com.zelko.dunvale");
}

}  // namespace
