#include "platform/android/device_profile.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/bounded_json.hpp"
#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::DeviceProfile;
using platform::android::loadDeviceProfile;
using platform::android::parseDeviceProfile;
using testing_support::EngineTest;

class DeviceProfileTest : public EngineTest {};

TEST_F(DeviceProfileTest, DefaultsAnswerWithThisMachinesMemoryAndLeaveTheScreenAlone) {
  const DeviceProfile p = DeviceProfile::current();
  // Physical pages times page size, cut down to whole megabytes: 2,000,000 pages of 4096 bytes
  // give 7812. The cast comes first so that the product is worked out as long long and cannot
  // overflow a 32-bit long.
  const long long expectedMb =
      static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGE_SIZE) / (1024 * 1024);
  EXPECT_EQ(p.memoryMB, expectedMb);
  EXPECT_GT(p.memoryMB, 0);
  // Screen and dpi are empty here, not zero, so applyToScreen has nothing to apply and the engine
  // keeps its 1920 width and its dpi of 0.
  EXPECT_FALSE(p.screen);
  EXPECT_FALSE(p.dpi);
  EXPECT_FALSE(p.online);
  EXPECT_TRUE(p.answers);
  p.applyToScreen();
  EXPECT_EQ(engine::Screen::width(), 1920);
  EXPECT_EQ(engine::Screen::dpi(), 0.0f);
}

TEST_F(DeviceProfileTest, AnInstalledProfileLastsForTheRun) {
  // Starting from the defaults keeps the fields not set here at usable values.
  DeviceProfile phone = DeviceProfile::defaults();
  phone.country = "VN";
  phone.screen = platform::android::DeviceScreen{2400, 1080};
  phone.dpi = 400.0f;
  DeviceProfile::install(phone);
  DeviceProfile::current().applyToScreen();
  EXPECT_EQ(DeviceProfile::current().country, "VN");
  EXPECT_EQ(engine::Screen::width(), 2400);
  EXPECT_EQ(engine::Screen::dpi(), 400.0f);
  // The restart drops the installed profile and resets the screen too, so the width is 1920 again
  // without another call to applyToScreen.
  restartEngine();
  EXPECT_EQ(DeviceProfile::current().country, "US");
  EXPECT_EQ(engine::Screen::width(), 1920);
}

TEST_F(DeviceProfileTest, EveryKeyIsReadAndUnknownOnesAreLoggedAndIgnored) {
  const auto load = parseDeviceProfile(R"({
    "country": "VN", "language": "vi", "advertisingId": "abc-123", "limitedTracking": true,
    "memoryMB": 3000, "dpi": 420.5, "screen": {"width": 2340, "height": 1080},
    "online": false, "answerDelayMs": 0, "answers": false, "buildVersion": 29,
    "attribution": {"media_source": "ironsource_int"}, "colour": "blue"})",
                                       "phone.json");
  // This has to be an ASSERT: the profile is dereferenced on the next line, and an empty one must
  // end the test first.
  ASSERT_TRUE(load.profile) << load.error;
  const DeviceProfile& p = *load.profile;
  EXPECT_EQ(p.country, "VN");
  EXPECT_EQ(p.language, "vi");
  EXPECT_EQ(p.advertisingId, "abc-123");
  EXPECT_TRUE(p.limitedTracking);
  EXPECT_EQ(p.memoryMB, 3000);
  EXPECT_FLOAT_EQ(*p.dpi, 420.5f);
  EXPECT_EQ(p.screen->width, 2340);
  EXPECT_EQ(p.screen->height, 1080);
  // False and 0 are proper values here and must not be mistaken for a key that was left out.
  EXPECT_EQ(p.online, false);
  EXPECT_EQ(p.answerDelayMs, 0);
  EXPECT_FALSE(p.answers);
  EXPECT_EQ(p.buildVersion, 29);
  // The nested object is kept as compact JSON text, not split into fields; the space after the
  // colon in the input is gone.
  EXPECT_EQ(p.attribution, R"({"media_source":"ironsource_int"})");
  EXPECT_TRUE(engine::Log::contains("device profile phone.json: unknown key \"colour\" ignored"));
}

TEST_F(DeviceProfileTest, TheConsentFormAnswersAsTheProfileSaysWithItsRecord) {
  using platform::android::ConsentAnswer;
  struct Case {
    const char* text;
    ConsentAnswer consent;
    std::string record;
  };
  const Case cases[] = {
      {"{}", ConsentAnswer::Granted, DeviceProfile::kGrantedRecord},
      {R"({"consent": "granted"})", ConsentAnswer::Granted, DeviceProfile::kGrantedRecord},
      {R"({"consent": "refused"})", ConsentAnswer::Refused, DeviceProfile::kRefusedRecord},
      {R"({"consent": "never"})", ConsentAnswer::Never, DeviceProfile::kGrantedRecord},
      {R"({"consent": "refused", "consentString": "CQ-own"})", ConsentAnswer::Refused, "CQ-own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto load = parseDeviceProfile(c.text, "p.json");
    ASSERT_TRUE(load.profile) << load.error;
    EXPECT_EQ(load.profile->consent, c.consent);
    EXPECT_EQ(load.profile->consentRecord(), c.record);
  }
}

TEST_F(DeviceProfileTest, AnEmptyObjectIsTheDefaultPhone) {
  const auto load = parseDeviceProfile("{}", "empty.json");
  ASSERT_TRUE(load.profile);
  EXPECT_EQ(load.profile->country, DeviceProfile::defaults().country);
  EXPECT_EQ(load.profile->memoryMB, DeviceProfile::defaults().memoryMB);
}

TEST_F(DeviceProfileTest, TextThatIsNotAProfileSaysWhy) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"country: VN", "p.json is not JSON"},
      {"", "p.json is not JSON"},
      {"[1, 2]", "p.json must be a JSON object"},
      {R"({"country": 84})", "\"country\" must be a text"},
      {R"({"limitedTracking": "yes"})", "\"limitedTracking\" must be true or false"},
      {R"({"memoryMB": 2.5})", "\"memoryMB\" must be a whole number"},
      {R"({"memoryMB": -1})", "\"memoryMB\" must be a whole number"},
      {R"({"dpi": "high"})", "\"dpi\" must be a number"},
      {R"({"dpi": -3})", "\"dpi\" must be a number"},
      {R"({"screen": [1920, 1080]})", "\"screen\" must be"},
      {R"({"screen": {"width": 1920}})", "\"screen\" must be"},
      {R"({"screen": {"width": 0, "height": 1080}})", "\"screen\" must be"},
      {R"({"online": 1})", "\"online\" must be true or false"},
      {R"({"answerDelayMs": 99999999})", "\"answerDelayMs\" must be"},
      {R"({"answers": null})", "\"answers\" must be true or false"},
      {R"({"buildVersion": 0})", "\"buildVersion\" must be"},
      {R"({"attribution": "organic"})", "\"attribution\" must be an object"},
      {R"({"consent": "maybe"})", "\"consent\" must be one of granted, refused or never"},
      {R"({"consent": true})", "\"consent\" must be one of granted, refused or never"},
      {R"({"consentString": 5})", "\"consentString\" must be a text"},
      {R"({"adNetworks": [0]})", "\"adNetworks\" must be an object of network type ids"},
      {R"({"adNetworks": {"facebook": {}}})", "\"adNetworks\" must be an object of network type"},
      {R"({"adNetworks": {"0": "ok"}})", "\"adNetworks\" must be an object of network type"},
      {R"({"adNetworks": {"0": {"fill": "maybe"}}})", "\"adNetworks\" must be a \"fill\""},
      {R"({"adNetworks": {"0": {"show": true}}})", "\"adNetworks\" must be a \"show\""},
      {R"({"adNetworks": {"0": {"reward": 1}}})", "\"adNetworks\" must be a \"reward\""},
      {R"({"adNetworks": {"0": {"latencyMs": -1}}})", "\"adNetworks\" must be a \"latencyMs\""},
      {R"({"adNetworks": {"0": {"paidValueMicros": 1.5}}})",
       "\"adNetworks\" must be a \"paidValueMicros\""},
      {R"({"adNetworks": {"odeeo": "ok"}})", "\"adNetworks\" must be an object of network"},
      {R"({"adNetworks": {"gadsme": {"fill": "late"}}})",
       "\"adNetworks\" must be a \"fill\" of ok or never"},
      {R"({"adNetworks": {"adverty": {"playMs": -5}}})",
       "\"adNetworks\" must be a \"latencyMs\" or \"playMs\""},
      {R"({"adNetworks": {"admob": {"fill": 1.5}}})", "\"adNetworks\" must be a \"fill\""},
      {R"({"adNetworks": {"admob": {"fill": {"full": "ok"}}}})", "must be a \"fill\""},
      {R"({"adNetworks": {"admob": {"fill": {"native": ["ok"]}}}})", "must be a \"fill\""},
      {R"({"adNetworks": {"admob": {"fill": {"gift": ["ok", 1]}}}})", "must be a \"fill\""},
      {R"({"adNetworks": {"admobLow": {"showSeconds": -1}}})", "must be a \"showSeconds\""},
      {R"({"adNetworks": {"admob": {"paid": 1500}}})", "\"adNetworks\" must be a \"paid\""},
      {R"({"adNetworks": {"admob": {"paid": {"micros": -1}}}})", "must be a \"paid\""},
      {R"({"adNetworks": {"admob": {"paid": {"currency": 840}}}})", "must be a \"paid\""},
      {R"({"adNetworks": {"admob": {"paid": {"precision": 4294967296}}}})", "must be a \"paid\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto load = parseDeviceProfile(c.text, "p.json");
    EXPECT_FALSE(load.profile);
    EXPECT_NE(load.error.find(c.says), std::string::npos) << load.error;
  }
}

TEST_F(DeviceProfileTest, AdNetworksAreScriptedByTheirTypeIds) {
  using platform::android::LoadAnswer;
  using platform::android::ShowAnswer;
  const auto load = parseDeviceProfile(R"({"adNetworks": {
      "0": {"fill": "late", "latencyMs": 300, "show": "staysOpen", "reward": false,
            "paidValueMicros": 1500, "colour": "red"},
      "3": {"fill": "fail"}}})",
                                       "ads.json");
  ASSERT_TRUE(load.profile) << load.error;
  const auto& networks = load.profile->adNetworks;
  ASSERT_EQ(networks.size(), 2u);
  const auto& admob = networks.at(0);
  EXPECT_EQ(admob.fullLoad, LoadAnswer::Late);
  EXPECT_EQ(admob.giftLoad, LoadAnswer::Late);
  EXPECT_EQ(admob.fullShow, ShowAnswer::StaysOpen);
  EXPECT_EQ(admob.giftShow, ShowAnswer::StaysOpen);
  EXPECT_FALSE(admob.rewardEarned);
  EXPECT_EQ(admob.latencyMs, 300);
  EXPECT_EQ(admob.paidValueMicros, 1500);
  EXPECT_TRUE(engine::Log::contains("unknown ad network key \"colour\" ignored"));
  // What an entry leaves out keeps the defaults.
  const auto& iron = networks.at(3);
  EXPECT_EQ(iron.fullLoad, LoadAnswer::Fail);
  EXPECT_EQ(iron.fullShow, ShowAnswer::Closes);
  EXPECT_TRUE(iron.rewardEarned);
  EXPECT_EQ(iron.latencyMs, 0);
}

TEST_F(DeviceProfileTest, InGameAdSdksAreScriptedByTheirNames) {
  const auto load = parseDeviceProfile(R"({"adNetworks": {
      "odeeo": {"fill": "ok", "latencyMs": 2500, "playMs": 4000},
      "gadsme": {"fill": "never", "size": 3}, "0": {"fill": "fail"}}})",
                                       "ads.json");
  ASSERT_TRUE(load.profile) << load.error;
  const DeviceProfile& p = *load.profile;
  EXPECT_EQ(p.adNetworks.size(), 1u);
  EXPECT_TRUE(p.placementAd("odeeo").fills);
  EXPECT_EQ(p.placementAd("odeeo").latencyMs, 2500);
  EXPECT_EQ(p.placementAd("odeeo").playMs, 4000);
  EXPECT_FALSE(p.placementAd("gadsme").fills);
  EXPECT_TRUE(engine::Log::contains("unknown in-game ad SDK key \"size\" ignored"));
  // An SDK without an entry has its ad after the default latency.
  const platform::android::PlacementAdScript adverty = p.placementAd("adverty");
  EXPECT_TRUE(adverty.fills);
  EXPECT_EQ(adverty.latencyMs, platform::android::PlacementAdScript{}.latencyMs);
}

TEST_F(DeviceProfileTest, TheAdmobPluginsTiersAreScriptedByNameFromTheirTestAd) {
  using platform::android::kAdmobLowType;
  using platform::android::kAdmobType;
  using platform::android::LoadAnswer;
  const auto load = parseDeviceProfile(R"({"adNetworks": {
      "admob": {"fill": {"full": ["fail", "ok"], "banner": ["never"]}, "showSeconds": 2.5,
                "paid": {"precision": 3, "currency": "EUR", "micros": 3000000000}},
      "admobLow": {"fill": 0.25, "latencyMs": 0}}})",
                                       "ads.json");
  ASSERT_TRUE(load.profile) << load.error;
  const auto& admob = load.profile->adNetworks.at(kAdmobType);
  EXPECT_EQ(admob.fullScript, (std::vector<LoadAnswer>{LoadAnswer::Fail, LoadAnswer::Ok}));
  EXPECT_TRUE(admob.giftScript.empty());
  EXPECT_EQ(admob.bannerScript, std::vector<LoadAnswer>{LoadAnswer::Never});
  EXPECT_EQ(admob.showSeconds, 2.5f);
  EXPECT_EQ(admob.paidPrecision, 3);
  EXPECT_EQ(admob.paidCurrency, "EUR");
  EXPECT_EQ(admob.paidValueMicros, 3000000000LL);
  // What the entry leaves out is the plugin's test ad.
  EXPECT_EQ(admob.latencyMs, platform::android::testAdScript().latencyMs);
  EXPECT_GT(admob.latencyMs, 0);
  const auto& low = load.profile->adNetworks.at(kAdmobLowType);
  EXPECT_EQ(low.fillShare, 0.25);
  EXPECT_EQ(low.latencyMs, 0);
  EXPECT_EQ(low.showSeconds, platform::android::testAdScript().showSeconds);
}

TEST_F(DeviceProfileTest, TheMyTargetPluginIsScriptedByNameFromItsTestAd) {
  const auto load =
      parseDeviceProfile(R"({"adNetworks": {"mytarget": {"fill": "fail"}}})", "ads.json");
  ASSERT_TRUE(load.profile) << load.error;
  const auto& mytarget = load.profile->adNetworks.at(platform::android::kMyTargetType);
  EXPECT_EQ(mytarget.fullLoad, platform::android::LoadAnswer::Fail);
  EXPECT_EQ(mytarget.latencyMs, platform::android::testAdScript().latencyMs);
  EXPECT_EQ(mytarget.showSeconds, platform::android::testAdScript().showSeconds);
}

TEST_F(DeviceProfileTest, AttributionNestedTooDeeplyIsRefusedNotWrittenBack) {
  // Written back as text, so a tree this deep would take the stack with it.
  std::string attribution;
  for (int i = 0; i < 100000; ++i) attribution += R"({"a":)";
  attribution += "1" + std::string(100000, '}');
  const auto load = parseDeviceProfile(R"({"attribution": )" + attribution + "}", "p.json");
  EXPECT_FALSE(load.profile);
  EXPECT_EQ(load.error, "device profile p.json nests deeper than 512 levels");
}

TEST_F(DeviceProfileTest, OnlyARegularFileOfAtMostTheCapIsRead) {
  ASSERT_EQ(mkfifo((dataPath() / "fifo.json").c_str(), 0600), 0);
  {
    std::ofstream big(dataPath() / "big.json");
    big << R"({"country": ")" << std::string(engine::kMaxJsonFileBytes, 'x') << R"("})";
  }
  const struct {
    std::filesystem::path file;
    std::string error;
  } cases[] = {
      {dataPath() / "fifo.json", "fifo.json cannot be read: not a regular file"},
      {"/dev/zero", "/dev/zero cannot be read: not a regular file"},
      {dataPath() / "big.json", "big.json cannot be read: larger than 16 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    const auto load = loadDeviceProfile(c.file);
    EXPECT_FALSE(load.profile);
    EXPECT_NE(load.error.find(c.error), std::string::npos) << load.error;
  }
}

TEST_F(DeviceProfileTest, AFileThatCannotBeReadSaysSo) {
  const auto missing = loadDeviceProfile(dataPath() / "nowhere.json");
  EXPECT_FALSE(missing.profile);
  EXPECT_NE(missing.error.find("nowhere.json cannot be read"), std::string::npos);
  // A folder exists but cannot be read as a file, so it has to fail as well, not pass as an empty
  // profile.
  const auto folder = loadDeviceProfile(dataPath());
  EXPECT_FALSE(folder.profile);

  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is loaded.
  std::ofstream(dataPath() / "phone.json") << R"({"country": "JP"})";
  const auto good = loadDeviceProfile(dataPath() / "phone.json");
  ASSERT_TRUE(good.profile) << good.error;
  EXPECT_EQ(good.profile->country, "JP");
}

}  // namespace
