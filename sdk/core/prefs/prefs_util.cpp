#include "sdk/core/prefs/prefs_util.hpp"

#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {
namespace {

const PrefsKey<std::string> kYesterday{"bt_yesterday", ""};
const PrefsKey<int> kCountShowTutorial{"count_show_tutorial", 0};
const PrefsKey<int> kIsShowRate{"is_show_rate", 0};
const PrefsKey<int> kSoundFxSetting{"SoundFxSetting", 1};
const PrefsKey<int> kMusicSetting{"MusicSetting", 1};
const PrefsKey<int> kShowAdBeforeLevel{"bt_show_before_level", 0};
const PrefsKey<int> kShowAdAfterLevel{"bt_show_after_level", 0};

}  // namespace

std::string PrefsUtil::Yesterday() {
  return kYesterday.get();
}
void PrefsUtil::Yesterday(const std::string& value) {
  kYesterday.set(value);
}

int PrefsUtil::countShowTutorial() {
  return kCountShowTutorial.get();
}
void PrefsUtil::countShowTutorial(int value) {
  kCountShowTutorial.set(value);
}

int PrefsUtil::isShowRate() {
  return kIsShowRate.get();
}
void PrefsUtil::isShowRate(int value) {
  kIsShowRate.set(value);
}

int PrefsUtil::SoundFxSetting() {
  return kSoundFxSetting.get();
}
void PrefsUtil::SoundFxSetting(int value) {
  kSoundFxSetting.set(value);
}

int PrefsUtil::MusicSetting() {
  return kMusicSetting.get();
}
void PrefsUtil::MusicSetting(int value) {
  kMusicSetting.set(value);
}

int PrefsUtil::showAdBeforeLevel() {
  return kShowAdBeforeLevel.get();
}
void PrefsUtil::showAdBeforeLevel(int value) {
  kShowAdBeforeLevel.set(value);
}

int PrefsUtil::showAdAfterLevel() {
  return kShowAdAfterLevel.get();
}
void PrefsUtil::showAdAfterLevel(int value) {
  kShowAdAfterLevel.set(value);
}

}  // namespace rodove::sdk
