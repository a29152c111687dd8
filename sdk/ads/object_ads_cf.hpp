#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/interval_level_showfull.hpp"
#include "sdk/ads/special_condition_show.hpp"
#include "sdk/core/json/json_value.hpp"

// The ads configuration of one region: rotation steps, caps and timers of interstitials and
// rewarded ads, banner timers, price-floor ladders, app-open settings and special conditions.
// The facade keeps one, loaded from the key-value store; remote configuration writes fields
// and calls the parsers, then the facade saves it back. Main thread.
//
// Times are milliseconds unless a field says otherwise. The constructor's defaults are not
// those of a load from an empty store (fullDefaultNumover 2 here, 1 loaded; the
// high-priority indexes 0 here, -1 loaded): both sets are the system's own.
class ObjectAdsCf {
 public:
  explicit ObjectAdsCf(std::string code);

  std::string countrycode;
  int OpenAdShowtype = 4;
  // Launch count from which app-open ads show; -1: app-open ads not configured.
  int OpenAdShowat = 0;
  int OpenAdIsShowFirstOpen = 0;
  int OpenAdDelTimeOpen = 0;
  int OpenadLvshow = 0;
  // Seconds.
  int OpenAdTimeWaitShowFirst = 0;
  int typeMyopenAd = 0;
  // Saved as "android_build_ver_show_bn" and never loaded back: the banner show reads the
  // stored key itself.
  int verShowBanner = 0;
  // Seconds, as are the next three.
  int timeReloadBanner = 0;
  int timeChangeCl2Banner = 0;
  int timeAutoReloadBanner = 0;
  int timeAutoReloadBannerCl = 0;
  int typeAutoReloadBannerCl = 0;
  std::string stepShowBanner;
  std::string stepFloorGrECPMBanner;
  std::string stepFloorGrECPMBannerCollapse;
  std::string stepFloorGrECPMBannerRect;
  int idxHighPriorityBanner = 0;
  std::vector<int> bnStepShowCircle;
  std::vector<int> bnStepShowRe;
  std::vector<int> nativeStepShow;
  int fullTotalOfday = 0;
  int fullLevelStart = 0;
  int fullSessionStart = 0;
  int full2LevelStart = 0;
  // Stored in seconds, held in milliseconds.
  int fullTimeStart = 0;
  int fullDeltatime = 0;
  int full2Deltatime = 0;
  int fullShowPlaying = 0;
  int fullDefaultNumover = 2;
  int full2Numover = 2;
  std::string stepShowFull;
  std::string stepShowFull2;
  std::string intervalnumoverfull;
  std::string stepFloorECPMFull;
  int idxHighPriorityFull = 0;
  std::string stepFloorECPMGift;
  int idxHighPriorityGift = 0;
  std::string excluseFullrunning;
  std::vector<IntervalLevelShowfull> listIntervalShow;
  std::vector<int> fullStepShowCircle;
  std::vector<int> fullStepShowRe;
  std::vector<int> fullExcluseShowRunning;
  std::vector<int> full2StepShowCircle;
  int isLoadMaxLow = 0;
  // Bit value 1 banners, 2 interstitials, 4 rewarded.
  int maskAdsStatus = 15;
  int giftTotalOfday = 0;
  int giftDeltatime = 0;
  std::string stepShowGift;
  std::vector<int> giftStepShowCircle;
  std::vector<int> giftStepShowRe;
  std::string mytargetStepFloorECPMBanner;
  std::string mytargetStepFloorECPMFull;
  std::string mytargetStepFloorECPMGift;
  std::string yandexStepFloorECPMBanner;
  std::string yandexStepFloorECPMFull;
  std::string yandexStepFloorECPMGift;
  // 0: special conditions count launches; otherwise play time in seconds.
  int specialType = 0;
  // The conditions as a JSON list.
  std::string specialData;
  std::vector<SpecialConditionShow> listSpecialShow;
  // Kept and saved; nothing reads it.
  int typeLoadStart = 1;

  // Remote and stored seconds as the milliseconds of a field: computed in 64 bits and
  // clamped to the int range, so a huge value cannot wrap to a negative interval.
  static int secondsToMillis(std::int64_t seconds);

  // Reads every stored field (the defaults where a key is missing), then parses the lists;
  // an empty banner, interstitial or rewarded rotation falls back to the default step.
  void loadFromPrefs();
  void saveAllConfig();
  void saveBNConfig();
  void saveFullConfig();
  void saveGiftConfig();
  // "s,e,n;s,e,n" of the kept intervals; "" for none.
  std::string listIntervaltoString() const;
  // Takes every setting of `other` and re-parses the lists as a load does.
  void coppyFromOther(const ObjectAdsCf& other);

  // The parsers change only the lists; the caller keeps the text fields. A null or empty
  // text changes nothing.
  // "cir:a,b#re:c,d": a part fills its list, a missing part keeps the list as it was.
  void parSerStepBN(std::string_view step);
  void parSerStepFull(std::string_view step);
  void parSerStepGift(std::string_view step);
  // "a,b,c" lists.
  void parSerStepNative(std::string_view text);
  void parSerStepFull2(std::string_view text);
  void parSerExcluseFull(std::string_view text);
  // "s,e,n;s,e,n": only intervals with start below end and n >= 0 are kept.
  void parserIntervalnumoverfull(std::string_view text);
  // The conditions from specialData.
  void parSerSpecialStep();
  // The remote "special_con" object: {"type": n, "data": [condition, ...]}.
  void parSerSpecial(const MyJson::JsonValue& dict);

 private:
  void parseStep(std::string_view logName, std::string_view step, std::vector<int>& circle,
                 std::vector<int>& re);
  void parseLists(const std::string& nativeStep);
};
