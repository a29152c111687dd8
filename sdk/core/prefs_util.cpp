#include "sdk/core/prefs_util.hpp"

#include "sdk/core/prefs_base.hpp"

namespace rodove::sdk {
namespace {

constexpr const char* kYesterday = "bt_yesterday";
constexpr const char* kCountShowTutorial = "count_show_tutorial";
constexpr const char* kIsShowRate = "is_show_rate";
constexpr const char* kSoundFxSetting = "SoundFxSetting";
constexpr const char* kMusicSetting = "MusicSetting";
constexpr const char* kShowAdBeforeLevel = "bt_show_before_level";
constexpr const char* kShowAdAfterLevel = "bt_show_after_level";

}  // namespace

std::string PrefsUtil::Yesterday() {
  return PrefsBase::Instance().getString(kYesterday, "");
}
void PrefsUtil::Yesterday(const std::string& value) {
  PrefsBase::Instance().setString(kYesterday, value);
}

int PrefsUtil::countShowTutorial() {
  return PrefsBase::Instance().getInt(kCountShowTutorial, 0);
}
void PrefsUtil::countShowTutorial(int value) {
  PrefsBase::Instance().setInt(kCountShowTutorial, value);
}

int PrefsUtil::isShowRate() {
  return PrefsBase::Instance().getInt(kIsShowRate, 0);
}
void PrefsUtil::isShowRate(int value) {
  PrefsBase::Instance().setInt(kIsShowRate, value);
}

int PrefsUtil::SoundFxSetting() {
  return PrefsBase::Instance().getInt(kSoundFxSetting, 1);
}
void PrefsUtil::SoundFxSetting(int value) {
  PrefsBase::Instance().setInt(kSoundFxSetting, value);
}

int PrefsUtil::MusicSetting() {
  return PrefsBase::Instance().getInt(kMusicSetting, 1);
}
void PrefsUtil::MusicSetting(int value) {
  PrefsBase::Instance().setInt(kMusicSetting, value);
}

int PrefsUtil::showAdBeforeLevel() {
  return PrefsBase::Instance().getInt(kShowAdBeforeLevel, 0);
}
void PrefsUtil::showAdBeforeLevel(int value) {
  PrefsBase::Instance().setInt(kShowAdBeforeLevel, value);
}

int PrefsUtil::showAdAfterLevel() {
  return PrefsBase::Instance().getInt(kShowAdAfterLevel, 0);
}
void PrefsUtil::showAdAfterLevel(int value) {
  PrefsBase::Instance().setInt(kShowAdAfterLevel, value);
}

}  // namespace rodove::sdk
