#include "sdk/ads/object_ads_cf.hpp"

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using ads_fakes::FakeAdsHelperHooks;
using rodove::sdk::PrefsBase;
using testing_support::EngineTest;
using Ints = std::vector<int>;

class ObjectAdsCfTest : public EngineTest {};

// Each value is followed by a comma, so {1, 2} gives "1,2," and cannot be mistaken for {12}, while
// an empty list gives an empty text.
std::string join(const Ints& values) {
  std::string text;
  for (int v : values) text += std::to_string(v) + ",";
  return text;
}

// Every field of the record as text, so two records compare field by field.
std::string describe(const ObjectAdsCf& c) {
  // The bars keep neighbouring values apart, so 1 and 23 do not read like 12 and 3. The banner
  // version and the native step list are not written here; they do not survive a save and load, as
  // a separate test checks. A new saved field has to be added here before the round trip test can
  // notice its loss.
  std::ostringstream o;
  o << c.countrycode << '|' << c.OpenAdShowtype << '|' << c.OpenAdShowat << '|'
    << c.OpenAdIsShowFirstOpen << '|' << c.OpenAdDelTimeOpen << '|' << c.OpenadLvshow << '|'
    << c.OpenAdTimeWaitShowFirst << '|' << c.typeMyopenAd << '|' << c.timeReloadBanner << '|'
    << c.timeChangeCl2Banner << '|' << c.timeAutoReloadBanner << '|' << c.timeAutoReloadBannerCl
    << '|' << c.typeAutoReloadBannerCl << '|' << c.stepShowBanner << '|' << c.stepFloorGrECPMBanner
    << '|' << c.stepFloorGrECPMBannerCollapse << '|' << c.stepFloorGrECPMBannerRect << '|'
    << c.idxHighPriorityBanner << '|' << join(c.bnStepShowCircle) << '|' << join(c.bnStepShowRe)
    << '|' << c.fullTotalOfday << '|' << c.fullLevelStart << '|' << c.fullSessionStart << '|'
    << c.full2LevelStart << '|' << c.fullTimeStart << '|' << c.fullDeltatime << '|'
    << c.full2Deltatime << '|' << c.fullShowPlaying << '|' << c.fullDefaultNumover << '|'
    << c.full2Numover << '|' << c.stepShowFull << '|' << c.stepShowFull2 << '|'
    << c.stepFloorECPMFull << '|' << c.idxHighPriorityFull << '|' << c.stepFloorECPMGift << '|'
    << c.idxHighPriorityGift << '|' << c.excluseFullrunning << '|' << c.listIntervaltoString()
    << '|' << join(c.fullStepShowCircle) << '|' << join(c.fullStepShowRe) << '|'
    << join(c.fullExcluseShowRunning) << '|' << join(c.full2StepShowCircle) << '|' << c.isLoadMaxLow
    << '|' << c.maskAdsStatus << '|' << c.giftTotalOfday << '|' << c.giftDeltatime << '|'
    << c.stepShowGift << '|' << join(c.giftStepShowCircle) << '|' << join(c.giftStepShowRe) << '|'
    << c.mytargetStepFloorECPMBanner << '|' << c.mytargetStepFloorECPMFull << '|'
    << c.mytargetStepFloorECPMGift << '|' << c.yandexStepFloorECPMBanner << '|'
    << c.yandexStepFloorECPMFull << '|' << c.yandexStepFloorECPMGift << '|' << c.specialType << '|'
    << c.specialData << '|' << c.typeLoadStart << '|';
  // Conditions are compared through their JSON text, which leaves out a step as short as "abc", so
  // a difference in such a step would not show here.
  for (const auto& s : c.listSpecialShow) o << s.toJsonOb();
  return o.str();
}

// A record that was constructed but not loaded holds other settings than one loaded from an empty
// store: fullDefaultNumover is 2 and then 1, idxHighPriorityFull is 0 and then -1, and
// fullDeltatime is 0 and then 30000. Code that reads a record before loadFromPrefs therefore works
// with the first set.
TEST_F(ObjectAdsCfTest, AFreshStoreLoadsTheDefaultsWhichDifferFromTheConstructors) {
  ObjectAdsCf made("default");
  EXPECT_EQ(made.OpenAdShowtype, 4);
  EXPECT_EQ(made.fullDefaultNumover, 2);
  EXPECT_EQ(made.full2Numover, 2);
  EXPECT_EQ(made.maskAdsStatus, 15);
  EXPECT_EQ(made.typeLoadStart, 1);
  EXPECT_EQ(made.idxHighPriorityFull, 0);
  EXPECT_EQ(made.fullDeltatime, 0);
  EXPECT_TRUE(made.fullStepShowCircle.empty());

  ObjectAdsCf cf("default");
  cf.loadFromPrefs();
  EXPECT_EQ(cf.bnStepShowCircle, Ints{3});
  EXPECT_EQ(cf.bnStepShowRe, Ints{0});
  EXPECT_EQ(cf.fullStepShowCircle, Ints{3});
  EXPECT_EQ(cf.fullStepShowRe, (Ints{0, 10}));
  EXPECT_EQ(cf.giftStepShowCircle, Ints{3});
  EXPECT_EQ(cf.giftStepShowRe, Ints{0});
  EXPECT_EQ(cf.nativeStepShow, (Ints{0, 10}));
  // The second full step has no built-in network to fall back on, so with nothing stored its list
  // stays empty, unlike the banner, full, gift and native lists.
  EXPECT_TRUE(cf.full2StepShowCircle.empty());
  EXPECT_TRUE(cf.listIntervalShow.empty());
  EXPECT_TRUE(cf.listSpecialShow.empty());
  EXPECT_EQ(cf.fullDeltatime, 30000);
  EXPECT_EQ(cf.full2Deltatime, 150000);
  EXPECT_EQ(cf.giftDeltatime, 5000);
  EXPECT_EQ(cf.fullTimeStart, 0);
  EXPECT_EQ(cf.fullDefaultNumover, 1);
  EXPECT_EQ(cf.full2Numover, 2);
  EXPECT_EQ(cf.maskAdsStatus, 15);
  EXPECT_EQ(cf.fullTotalOfday, 200);
  EXPECT_EQ(cf.giftTotalOfday, 200);
  EXPECT_EQ(cf.fullLevelStart, 1);
  EXPECT_EQ(cf.fullSessionStart, 1);
  EXPECT_EQ(cf.full2LevelStart, 2000);
  EXPECT_EQ(cf.timeReloadBanner, 10);
  EXPECT_EQ(cf.timeChangeCl2Banner, 15);
  EXPECT_EQ(cf.timeAutoReloadBanner, -1);
  EXPECT_EQ(cf.timeAutoReloadBannerCl, -1);
  EXPECT_EQ(cf.OpenAdShowtype, 4);
  EXPECT_EQ(cf.OpenAdShowat, 1);
  EXPECT_EQ(cf.OpenAdIsShowFirstOpen, 1);
  EXPECT_EQ(cf.OpenAdDelTimeOpen, 30);
  EXPECT_EQ(cf.OpenadLvshow, 1);
  EXPECT_EQ(cf.OpenAdTimeWaitShowFirst, 60);
  EXPECT_EQ(cf.idxHighPriorityBanner, -1);
  EXPECT_EQ(cf.idxHighPriorityFull, -1);
  EXPECT_EQ(cf.idxHighPriorityGift, -1);
  EXPECT_EQ(cf.stepShowFull, "cir:3#re:0,10");
  // Only the form is checked, a list with at least one ';', so the floor entries themselves can
  // change without breaking this test.
  EXPECT_EQ(cf.yandexStepFloorECPMBanner.find(';') != std::string::npos, true);
  EXPECT_EQ(cf.countrycode, "default");
}

// The fallback applies only when both lists come out empty. "#" and "cir:x,y" yield no number, so
// the default lists return. "re:5" yields one network in its second part, so the empty first list
// is accepted and is not filled with 3.
TEST_F(ObjectAdsCfTest, AStepGivingNoNetworkFallsBackOnLoadAndAPartialOneDoesNot) {
  PrefsBase::Instance().setString("cf_step_full", "#");
  PrefsBase::Instance().setString("cf_step_gift", "re:5");
  PrefsBase::Instance().setString("cf_step_banner", "cir:x,y");
  ObjectAdsCf cf("default");
  cf.loadFromPrefs();
  EXPECT_EQ(cf.stepShowFull, "#");  // the text field keeps what was stored
  EXPECT_EQ(cf.fullStepShowCircle, Ints{3});
  EXPECT_EQ(cf.fullStepShowRe, (Ints{0, 10}));
  EXPECT_TRUE(cf.giftStepShowCircle.empty());
  EXPECT_EQ(cf.giftStepShowRe, Ints{5});
  EXPECT_EQ(cf.bnStepShowCircle, Ints{3});
  EXPECT_EQ(cf.bnStepShowRe, Ints{0});
}

TEST_F(ObjectAdsCfTest, SaveThenLoadThroughAFreshEngineGivesTheSameRecord) {
  ObjectAdsCf cf("default");
  cf.loadFromPrefs();
  // Values such as OpenAdShowtype 2 instead of 4 differ from the loaded defaults, so a field
  // dropped by either save or load comes back as its default and makes the two descriptions
  // differ.
  cf.OpenAdShowtype = 2;
  cf.OpenAdShowat = -1;
  cf.OpenAdIsShowFirstOpen = 2;
  cf.OpenAdDelTimeOpen = 45;
  cf.OpenadLvshow = 3;
  cf.OpenAdTimeWaitShowFirst = 9;
  cf.typeMyopenAd = 1;
  cf.timeReloadBanner = 12;
  cf.timeChangeCl2Banner = 7;
  cf.timeAutoReloadBanner = 30;
  cf.timeAutoReloadBannerCl = 40;
  cf.typeAutoReloadBannerCl = 2;
  cf.stepShowBanner = "cir:0,3#re:10";
  // Loading parses the stored text again, so the lists of this record must be parsed from the same
  // text here. Without this call they would still hold the default {3} and {0}, while the loaded
  // record would hold {0, 3} and {10}.
  cf.parSerStepBN(cf.stepShowBanner);
  cf.stepFloorGrECPMBanner = "a;b#c";
  cf.stepFloorGrECPMBannerCollapse = "d;e";
  cf.stepFloorGrECPMBannerRect = "rect1;rect2";
  cf.idxHighPriorityBanner = 1;
  cf.fullTotalOfday = 12;
  cf.fullLevelStart = 3;
  cf.fullSessionStart = 2;
  cf.full2LevelStart = 8;
  cf.fullTimeStart = 45000;
  cf.fullDeltatime = 20000;
  cf.full2Deltatime = 90000;
  cf.fullShowPlaying = 1;
  cf.fullDefaultNumover = 3;
  cf.full2Numover = 4;
  cf.stepShowFull = "cir:8,0#re:3";
  cf.parSerStepFull(cf.stepShowFull);
  cf.stepShowFull2 = "0,8";
  cf.parSerStepFull2(cf.stepShowFull2);
  cf.parserIntervalnumoverfull("1,10,3;11,20,2");
  cf.stepFloorECPMFull = "f1;f2";
  cf.idxHighPriorityFull = 0;
  cf.stepFloorECPMGift = "g1;g2";
  cf.idxHighPriorityGift = 1;
  cf.excluseFullrunning = "6,8";
  cf.parSerExcluseFull(cf.excluseFullrunning);
  cf.isLoadMaxLow = 1;
  cf.maskAdsStatus = 11;
  cf.giftTotalOfday = 7;
  cf.giftDeltatime = 8000;
  cf.stepShowGift = "cir:0#re:3,8";
  cf.parSerStepGift(cf.stepShowGift);
  cf.mytargetStepFloorECPMBanner = "mb";
  cf.mytargetStepFloorECPMFull = "mf";
  cf.mytargetStepFloorECPMGift = "mg";
  cf.yandexStepFloorECPMBanner = "yb";
  cf.yandexStepFloorECPMFull = "yf";
  cf.yandexStepFloorECPMGift = "yg";
  cf.parSerSpecial(MyJson::JsonDecoder::DecodeText(
      R"({"type":1,"data":[{"start":3,"end":10,"delta":20000,"full":"cir:8"},)"
      R"({"start":10,"end":20,"gift":"cir:0,3"}]})"));
  cf.typeLoadStart = 0;
  cf.saveAllConfig();
  // The start time is kept in milliseconds in the record and in seconds in the store: 45000 is
  // saved as 45 and multiplied back on load. Reading the stored number directly catches a change
  // of unit that a round trip alone would hide.
  EXPECT_EQ(PrefsBase::Instance().getInt("cf_fullTimeStart", -1), 45);
  EXPECT_EQ(PrefsBase::Instance().getString("cf_fullNumover", ""), "1,10,3;11,20,2");

  // Nothing cached by the running engine can answer the load after this. The record cf is a plain
  // local object and stays valid for the comparison.
  restartEngine();
  ObjectAdsCf loaded("default");
  loaded.loadFromPrefs();
  EXPECT_EQ(describe(loaded), describe(cf));
  EXPECT_EQ(loaded.fullTimeStart, 45000);
  ASSERT_EQ(loaded.listSpecialShow.size(), 2u);
  EXPECT_EQ(loaded.listSpecialShow[1].stepGift, "cir:0,3");
}

// Saving writes 26 for the banner version, yet a new record still has 0 after loading. The native
// step goes the other way: it is loaded but not written, so the {9} parsed here is lost and the
// default {0, 10} returns.
TEST_F(ObjectAdsCfTest, TheBannerVersionIsSavedButNotLoadedAndTheNativeStepNotSaved) {
  ObjectAdsCf cf("default");
  cf.loadFromPrefs();
  cf.verShowBanner = 26;
  cf.parSerStepNative("9");
  cf.saveAllConfig();
  EXPECT_EQ(PrefsBase::Instance().getInt("android_build_ver_show_bn", 0), 26);
  EXPECT_FALSE(PrefsBase::Instance().HasKey("cf_step_native"));
  ObjectAdsCf loaded("default");
  loaded.loadFromPrefs();
  EXPECT_EQ(loaded.verShowBanner, 0);
  EXPECT_EQ(loaded.nativeStepShow, (Ints{0, 10}));
}

TEST_F(ObjectAdsCfTest, SecondsBecomeMillisecondsWithoutOverflow) {
  struct Case {
    std::int64_t seconds;
    int ms;
  };
  // The largest int is 2147483647, so 2147483 s still fits as 2147483000 ms, while 2147484 s would
  // need 2147484000 and is held at the limit. The 64-bit extremes make sure that the range is
  // tested without first multiplying by 1000, which would overflow even the wider type.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const Case cases[] = {{0, 0},
                        {45, 45000},
                        {-3, -3000},
                        {2147483, 2147483000},
                        {2147484, kMax},
                        {-2147484, kMin},
                        {std::numeric_limits<std::int64_t>::max(), kMax},
                        {std::numeric_limits<std::int64_t>::min(), kMin}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(ObjectAdsCf::secondsToMillis(c.seconds), c.ms);
  }
  // A stored start beyond the range loads as the longest wait, not a negative one.
  PrefsBase::Instance().setInt("cf_fullTimeStart", 3000000);
  // 3000000 s is 3000000000 ms, which would wrap to -1294967296 in 32 bits.
  ObjectAdsCf cf("default");
  cf.loadFromPrefs();
  EXPECT_EQ(cf.fullTimeStart, kMax);
}

// A step is split at '#', and a part counts only if it starts with "cir:" or "re:". A part that is
// present replaces its list, even with nothing, while an absent part leaves its list alone:
// "cir:3,x,8#" gives circle {3, 8} and keeps re {2}, but "cir:#re:" empties both. When a part
// occurs twice the later one wins, so "cir:1#cir:2,3" gives {2, 3}.
TEST_F(ObjectAdsCfTest, StepParser) {
  // Within a part, blanks around a number are dropped, a negative number is accepted, and empty,
  // non-numeric or too large entries are skipped without ending the list. So "cir:99999999999,5"
  // still gives {5}.
  struct Case {
    const char* step;
    Ints circle;
    Ints re;
  };
  // Each starts from circle [1] and re [2].
  const Case cases[] = {
      {"cir:0,3#re:10", {0, 3}, {10}},
      {"cir:3,x,8#", {3, 8}, {2}},
      {"re:5", {1}, {5}},
      {"cir:#re:", {}, {}},
      {"cir:,,4,, 6 ,-1", {4, 6, -1}, {2}},
      {"#re:7##cir:9", {9}, {7}},
      {"bn:4#cir4", {1}, {2}},
      {"cir:99999999999,5", {5}, {2}},
      {"cir:1#cir:2,3", {2, 3}, {2}},
      {"", {1}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ObjectAdsCf cf("vn");
    // Starting from values that no case produces in the same place separates a list that was left
    // alone from one that was emptied. Full, gift and banner steps must follow the same rules, so
    // each text goes through all three parsers.
    cf.fullStepShowCircle = cf.giftStepShowCircle = cf.bnStepShowCircle = {1};
    cf.fullStepShowRe = cf.giftStepShowRe = cf.bnStepShowRe = {2};
    cf.parSerStepFull(c.step);
    cf.parSerStepGift(c.step);
    cf.parSerStepBN(c.step);
    EXPECT_EQ(cf.fullStepShowCircle, c.circle);
    EXPECT_EQ(cf.fullStepShowRe, c.re);
    EXPECT_EQ(cf.giftStepShowCircle, c.circle);
    EXPECT_EQ(cf.giftStepShowRe, c.re);
    EXPECT_EQ(cf.bnStepShowCircle, c.circle);
    EXPECT_EQ(cf.bnStepShowRe, c.re);
  }
  ObjectAdsCf cf("vn");
  cf.parSerStepFull("cir:0#re:3");
  EXPECT_TRUE(engine::Log::contains("mysdk: parSerStepFull=cir:0#re:3"));
}

// These three texts are one comma-separated list with no named parts. An empty text leaves the old
// list in place, but any other text replaces it with whatever numbers it holds, so "0,,x,10" turns
// {7} into {0, 10}.
TEST_F(ObjectAdsCfTest, PlainListParsers) {
  ObjectAdsCf cf("default");
  cf.nativeStepShow = cf.full2StepShowCircle = cf.fullExcluseShowRunning = {7};
  cf.parSerStepNative("");
  cf.parSerStepFull2("");
  cf.parSerExcluseFull("");
  EXPECT_EQ(cf.nativeStepShow, Ints{7});
  EXPECT_EQ(cf.full2StepShowCircle, Ints{7});
  EXPECT_EQ(cf.fullExcluseShowRunning, Ints{7});
  cf.parSerStepNative("0,,x,10");
  cf.parSerStepFull2("cir:0,3");  // no parts in this list: "cir:0" is not a number
  cf.parSerExcluseFull("6, 8");
  EXPECT_EQ(cf.nativeStepShow, (Ints{0, 10}));
  EXPECT_EQ(cf.full2StepShowCircle, Ints{3});
  EXPECT_EQ(cf.fullExcluseShowRunning, (Ints{6, 8}));
  EXPECT_TRUE(engine::Log::contains("mysdk: parSerStepFull2=cir:0,3"));
  EXPECT_TRUE(engine::Log::contains("mysdk: parSerExcluseFull=6, 8"));
}

// The rewrite works on the step text before it is parsed, and needs country "ru" and the facade's
// switch at exactly 1. Each "cir:8" becomes "cir:3", and if no character 8 is left then ",8" is
// added at the very end. "cir:8,3" becomes "cir:3,3" and then "cir:3,3,8". "cir:8,0#re:0" becomes
// "cir:3,0#re:0,8", so the 8 lands in the second list.
TEST_F(ObjectAdsCfTest, TheRussianRewrite) {
  struct Case {
    const char* country;
    int logicIron;
    const char* step;
    Ints circle;
    Ints re;
  };
  const Case cases[] = {
      {"ru", 1, "cir:8,3", {3, 3, 8}, {}},
      {"ru", 1, "cir:8#re:8", {3}, {8}},
      {"ru", 1, "cir:8,0#re:0", {3, 0}, {0, 8}},
      // The test is on the character: the "8" of "18" counts as one left.
      {"ru", 1, "cir:8#re:18", {3}, {18}},
      // Every "cir:8" is rewritten, "cir:80" included.
      {"ru", 1, "cir:80", {30, 8}, {}},
      {"ru", 1, "cir:3,8", {3, 8}, {}},
      {"ru", 0, "cir:8,3", {8, 3}, {}},
      {"ru", 2, "cir:8,3", {8, 3}, {}},
      {"vn", 1, "cir:8,3", {8, 3}, {}},
      {"default", 1, "cir:8,3", {8, 3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.logicIron) + " " + c.step);
    // The facade lives for one case only, because the check after the loop depends on none being
    // current. The switch is set before parsing, which is when it is read.
    FakeAdsHelperHooks facade;
    facade.statusLogicIron = c.logicIron;
    ObjectAdsCf cf(c.country);
    cf.parSerStepFull(c.step);
    EXPECT_EQ(cf.fullStepShowCircle, c.circle);
    EXPECT_EQ(cf.fullStepShowRe, c.re);
  }
  // Without a facade there is no switch to read: no rewrite.
  ObjectAdsCf cf("ru");
  cf.parSerStepGift("cir:8,3");
  EXPECT_EQ(cf.giftStepShowCircle, (Ints{8, 3}));
  {
    // This is the record that was made and parsed without a facade. The same object now gets the
    // rewrite, so the switch is looked up at each parse and not kept from construction. The log
    // line shows the text after the rewrite.
    FakeAdsHelperHooks facade;
    facade.statusLogicIron = 1;
    cf.parSerStepBN("cir:8");
    EXPECT_EQ(cf.bnStepShowCircle, (Ints{3, 8}));
    EXPECT_TRUE(engine::Log::contains("mysdk: parSerStepBN=cir:3,8"));
  }
}

// An interval is "start,end,count" and intervals are separated by ';'. One bad entry does not
// discard the others: "10,5,2" fails because its start is not below its end, the empty entry is
// dropped, and "20,30,x" keeps the count of -1 that it had before parsing, which is below zero.
TEST_F(ObjectAdsCfTest, IntervalsKeepOnlyStartBelowEndAndACountOfAtLeastZero) {
  ObjectAdsCf cf("default");
  cf.parserIntervalnumoverfull("1,10,3;10,5,2;;20,30,x");
  ASSERT_EQ(cf.listIntervalShow.size(), 1u);
  EXPECT_EQ(cf.listIntervaltoString(), "1,10,3");
  EXPECT_TRUE(engine::Log::contains("mysdk: fromStringData ex="));

  struct Case {
    const char* text;
    const char* kept;
  };
  const Case cases[] = {
      {"1,10,3;11,20,2", "1,10,3;11,20,2"},
      {"5,5,2", ""},  // start equal to end is rejected
      {"1,2,0;1,2,-1", "1,2,0"},
      {"1,2,3,4;1,2", ""},
      {" 1 , 4 , 2 ", "1,4,2"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The old interval must be gone in every case, the empty text included. This differs from the
    // step parsers, where an empty text keeps the old list.
    cf.listIntervalShow = {IntervalLevelShowfull("1,99,1")};
    cf.parserIntervalnumoverfull(c.text);
    EXPECT_EQ(cf.listIntervaltoString(), c.kept);
  }
  // Reading stops at the first entry that is not a number, so the valid 2 after "x" is not used
  // and the count stays at -1. The object still exists in this partial state; it is the list
  // parser that rejects it.
  const IntervalLevelShowfull partial("3,x,2");
  EXPECT_EQ(partial.startlevel, 3);
  EXPECT_EQ(partial.endLevel, 0);
  EXPECT_EQ(partial.deltal4Show, -1);
}

// The order of the members is fixed, and start, end and delta are written even when zero, while a
// step appears only if its text is long enough. The exact text matters because it is also what the
// record keeps in specialData and stores.
TEST_F(ObjectAdsCfTest, SpecialConditionJsonTextIsExactAndEscaped) {
  SpecialConditionShow s;
  s.startCon = 3;
  s.endCon = 10;
  s.stepFull = "cir:8";
  EXPECT_EQ(s.toJsonOb(), R"({"start":3,"end":10,"delta":0,"full":"cir:8"})");
  s.stepFull = "abc";  // 3 characters: written as none
  s.stepGift = "cir:0";
  s.deltal4Show = -5;
  EXPECT_EQ(s.toJsonOb(), R"({"start":3,"end":10,"delta":-5,"gift":"cir:0"})");
  // The step holds a quote, one backslash and a real line break. The expected raw text holds their
  // two-character JSON escapes, and decoding it must give the same step back.
  s.stepGift = "c\"i\\r:0\n";
  EXPECT_EQ(s.toJsonOb(), R"({"start":3,"end":10,"delta":-5,"gift":"c\"i\\r:0\n"})");
  const SpecialConditionShow back(MyJson::JsonDecoder::DecodeText(s.toJsonOb()));
  EXPECT_EQ(back.stepGift, s.stepGift);
  EXPECT_EQ(back.endCon, 10);
}

TEST_F(ObjectAdsCfTest, RemoteSpecialConditionsWithAQuoteSurviveSaveAndLoad) {
  ObjectAdsCf cf("default");
  cf.specialData = "old";
  // The type and the list are handled apart. A missing list leaves the old text, whereas a missing
  // type, as in the next call, sets specialType back to 0.
  cf.parSerSpecial(MyJson::JsonDecoder::DecodeText(R"({"type":1})"));
  EXPECT_EQ(cf.specialType, 1);
  EXPECT_EQ(cf.specialData, "old");  // no list: the text stays
  cf.parSerSpecial(MyJson::JsonDecoder::DecodeText(
      R"({"data":[{"start":1,"end":5,"full":"cir:\"0"},{"start":5,"end":9,"gift":"cir:3,0"}]})"));
  EXPECT_EQ(cf.specialType, 0);
  // The text is built again from the parsed conditions and is not a copy of the input, which is
  // why "delta":0 appears although it was not sent. The quote has to be escaped again here, or the
  // stored text would no longer decode and both conditions would be lost on load.
  EXPECT_EQ(cf.specialData, R"([{"start":1,"end":5,"delta":0,"full":"cir:\"0"},)"
                            R"({"start":5,"end":9,"delta":0,"gift":"cir:3,0"}])");
  cf.saveAllConfig();
  restartEngine();
  ObjectAdsCf loaded("default");
  loaded.loadFromPrefs();
  ASSERT_EQ(loaded.listSpecialShow.size(), 2u);
  EXPECT_EQ(loaded.listSpecialShow[0].stepFull, "cir:\"0");
  EXPECT_EQ(loaded.listSpecialShow[1].stepGift, "cir:3,0");
  EXPECT_EQ(loaded.listSpecialShow[1].startCon, 5);

  // With no list in the object the conditions parsed earlier are dropped, not kept.
  cf.parSerSpecial(MyJson::JsonDecoder::DecodeText("{}"));
  EXPECT_TRUE(cf.listSpecialShow.empty());
}

TEST_F(ObjectAdsCfTest, MalformedSpecialDataLeavesNoConditions) {
  struct Case {
    const char* data;
    std::size_t count;
  };
  // Only an array gives conditions; cut-off text, a lone object and empty text give none. Elements
  // are not filtered, so the number 1 in the fourth case still becomes a condition with zero
  // limits and the count is 2.
  const Case cases[] = {{"[{\"start\":1,", 0},
                        {"{\"start\":1}", 0},
                        {"[]", 0},
                        {"[1,{\"start\":2,\"end\":4}]", 2},
                        {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    ObjectAdsCf cf("default");
    // The condition put in beforehand shows that unreadable text clears the list and does not just
    // add nothing.
    cf.listSpecialShow.emplace_back();
    cf.specialData = c.data;
    cf.parSerSpecialStep();
    EXPECT_EQ(cf.listSpecialShow.size(), c.count);
  }
  // A value of the wrong kind stops the reading; what came before it stays.
  const SpecialConditionShow s(
      MyJson::JsonDecoder::DecodeText(R"({"start":2,"end":"x","delta":5,"full":"cir:0"})"));
  // Members are read in the order start, end, delta, full. The text in "end" stops the reading
  // there, so the valid delta of 5 and the step are not taken over.
  EXPECT_EQ(s.startCon, 2);
  EXPECT_EQ(s.endCon, 0);
  EXPECT_EQ(s.deltal4Show, 0);
  EXPECT_EQ(s.stepFull, "");
  EXPECT_TRUE(engine::Log::contains("mysdk: fromStringData ex="));
  const SpecialConditionShow notObject(MyJson::JsonValue(3.0));
  EXPECT_EQ(notObject.startCon, 0);
  EXPECT_EQ(notObject.endCon, 0);
}

// The source has only texts set and its lists were not parsed, yet the copy ends with {0, 3}. The
// lists are thus derived again from the copied texts, with the same fallback as on load, so lists
// changed by hand in the source cannot be relied on to carry over.
TEST_F(ObjectAdsCfTest, CopyTakesTheSettingsKeepsTheCountryAndReparses) {
  ObjectAdsCf other("vn");
  other.stepShowFull = "cir:0,3";
  other.fullDeltatime = 1234;
  other.specialData = R"([{"start":1,"end":2}])";
  ObjectAdsCf cf("th");
  cf.coppyFromOther(other);
  EXPECT_EQ(cf.countrycode, "th");
  EXPECT_EQ(cf.fullDeltatime, 1234);
  EXPECT_EQ(cf.fullStepShowCircle, (Ints{0, 3}));
  EXPECT_EQ(cf.bnStepShowCircle, Ints{3});  // empty banner step: the fallback
  EXPECT_EQ(cf.nativeStepShow, (Ints{0, 10}));
  EXPECT_EQ(cf.listSpecialShow.size(), 1u);
  EXPECT_TRUE(engine::Log::contains("mysdk: object ads coppy vn to th"));
}

}  // namespace
