#include "sdk/core/country/country_code_util.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::CountryCodeUtil;
using testing_support::EngineTest;

class CountryCodeUtilTest : public EngineTest {};

TEST_F(CountryCodeUtilTest, ACountryGivesTheLanguageOfTheFirstCultureThatHoldsIt) {
  struct Case {
    const char* country;
    const char* language;
  };
  const Case cases[] = {
      {"vn", "vi"}, {"VN", "vi"}, {"ES", "ca"},      {"AR", "es"},    {"us", "en"},
      {"JP", "ja"}, {"SY", "ar"}, {"xx", "default"}, {"", "default"}, {"QQ", "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    EXPECT_EQ(CountryCodeUtil::getLanguageCodeFromCountryCode(c.country), c.language);
  }
}

TEST_F(CountryCodeUtilTest, OnlyAFoundLanguageIsLoggedWithTheCodeAsPassedIn) {
  CountryCodeUtil::getLanguageCodeFromCountryCode("vn");
  EXPECT_TRUE(engine::Log::contains("mysdk: getLanguageCodeFromCountryCode countryCode=vn, re=vi"));
  CountryCodeUtil::getLanguageCodeFromCountryCode("xx");
  CountryCodeUtil::getLanguageCodeFromCountryCode("");
  EXPECT_FALSE(engine::Log::contains("countryCode=xx"));
  EXPECT_FALSE(engine::Log::contains("countryCode=,"));
}

TEST_F(CountryCodeUtilTest, ALanguageCodeGivesItsCountryAndAnyOtherCodeIsLowerCased) {
  struct Case {
    const char* code;
    const char* country;
  };
  const Case cases[] = {
      {"sq", "al"}, {"ps", "af"},           {"fa", "af"}, {"hy", "am"},
      {"VI", "vn"}, {"ar", "ae"},           {"ca", "ad"}, {"ZH-HANS", "cn"},
      {"FR", "fr"}, {"zh-Hant", "zh-hant"}, {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CountryCodeUtil::convertToCountryCode(c.code), c.country);
  }
}

}  // namespace
