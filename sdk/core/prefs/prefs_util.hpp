#pragma once

#include <string>

namespace rodove::sdk {

// Typed settings the SDK writes and the game reads, each under its own stored key. A read of
// a key never written gives the default named beside it. Main thread.
class PrefsUtil {
 public:
  // The day of the last daily reset, as the game wrote it ("").
  static std::string Yesterday();
  static void Yesterday(const std::string& value);
  // (0)
  static int countShowTutorial();
  static void countShowTutorial(int value);
  // 1 once the player has rated the game (0).
  static int isShowRate();
  static void isShowRate(int value);
  // (1)
  static int SoundFxSetting();
  static void SoundFxSetting(int value);
  // (1)
  static int MusicSetting();
  static void MusicSetting(int value);
  // 0: show the interstitial before a level; anything else skips it (0).
  static int showAdBeforeLevel();
  static void showAdBeforeLevel(int value);
  // 0: show the interstitial after a level; anything else skips it (0).
  static int showAdAfterLevel();
  static void showAdAfterLevel(int value);
};

}  // namespace rodove::sdk
