#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rodove::sdk {

// A key part is the value's name in lower case ("gold", "normal").
enum class RES_type { GOLD = 0, CRYSTAL = 1, HEART = 2 };
enum class Level_type { Common = 0, Normal = 1 };

// Levels and countable resources of the game, kept in the key-value store, with every
// resource change reported to analytics and the event log. Main thread.
class GameRes {
 public:
  // Receives the amount before a change and the amount it asks for (which may be below 0).
  using CbAddRes = std::function<void(int oldValue, int newValue)>;

  // Milliseconds from SdkUtil::CurrentTimeMilis; 0 until set.
  static std::int64_t timeStartGame;
  static std::int64_t timeEndGame;
  // Seconds of play of the level; startLevel sets it back to 0.
  static float duarationPlayLv;
  // Cache of the common level; -1 until it is first read.
  static int lvCommon;

  static int LevelCommon();
  static int GetLevel(Level_type type);
  // An empty name means the common level.
  static int GetLevel(const std::string& nameLevel);
  static void SetLevel(Level_type type, int lv);
  static void SetLevel(const std::string& nameLevel, int lv);
  // Raises the common level, and the named level too when it is not the common one.
  static void IncreaseLevel(Level_type type);
  static void IncreaseLevel(const std::string& nameLevel);

  static void startLevel();
  static void endLevel();

  // The stored amount. A resource never stored gives 0 and stores nothing, unless
  // `defaultva` is not 0: then `defaultva` is stored and returned.
  static int getRes(RES_type type, int defaultva);
  static int getRes(const std::string& nameRes, int defaultva);
  // The amount can absorb the change without going below 0.
  static bool isAddRes(RES_type type, int value);
  static bool isAddRes(const std::string& nameRes, int value);

  // Adds `value` (negative to spend). The callback and the reports see the asked-for amount
  // first; an amount below 0 is then stored as 0 and the call returns false. With
  // `delayTime` > 0 the change happens that many seconds of game time later, through the
  // MainThreadDispatcher (which must exist: Instance() throws otherwise), and the call
  // returns true at once.
  static bool AddRes(RES_type type, int value, const std::string& desUpdate, bool isLog,
                     float delayTime, CbAddRes cbAddRes);
  static bool AddRes(const std::string& nameRes, int value, const std::string& desUpdate,
                     bool isLog, float delayTime, CbAddRes cbAddRes);

  // Moves the level of the old single-level key to the Normal level when it is higher.
  static void transLevelOld2New();
};

}  // namespace rodove::sdk
