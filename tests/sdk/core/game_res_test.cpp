/*
 * Drives GameRes through its static calls and checks each result against the engine's key-value
 * store, which tests also write to directly to set up a starting state. The restartEngine() helper
 * keeps the stored keys but puts GameRes's static fields back to their starting values, so it
 * separates what is persisted from what is cached. Delayed changes need a MainThreadDispatcher
 * created in the scene first, and then run() moves game time up to the moment they are due. A
 * second fixture collects the changes passed to ResourceReports and compares them with what ends
 * up stored.
 */
#include "sdk/core/game_res.hpp"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/resource_reports.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::GameRes;
using rodove::sdk::Level_type;
using rodove::sdk::MainThreadDispatcher;
using rodove::sdk::RES_type;
using testing_support::EngineTest;

class GameResTest : public EngineTest {
 protected:
  // The singleton GameRes itself writes to, so a test can plant a value or look for a key without
  // going through the code under test.
  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

  // Records the callback's arguments.
  struct Seen {
    // Empty until the callback runs, which lets a test tell a pending change from one that
    // reported zeros.
    std::optional<std::pair<int, int>> change;
    // The lambda holds a pointer to this Seen, so the object must outlive a delayed change. A
    // second call would overwrite the first pair.
    GameRes::CbAddRes callback() {
      return [this](int oldValue, int newValue) { change = std::make_pair(oldValue, newValue); };
    }
  };
};

TEST_F(GameResTest, AFreshInstallHasNoResourceUntilADefaultIsAsked) {
  // A default of 0 is returned without creating the key; the non-zero default below is written on
  // the first read.
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 0);
  EXPECT_FALSE(store().hasKey("game_res_gold"));
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 500), 500);
  EXPECT_EQ(store().getInt("game_res_gold", -1), 500);
  // Once stored, the default no longer matters.
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 900), 500);
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), 0);
  EXPECT_FALSE(store().hasKey("game_res_crystal"));
}

TEST_F(GameResTest, ResourcesAndLevelsSurviveARestart) {
  GameRes::getRes(RES_type::GOLD, 500);
  GameRes::AddRes(RES_type::HEART, 3, "daily", false, 0.0f, nullptr);
  GameRes::AddRes("gem", 7, "shop", true, 0.0f, nullptr);
  GameRes::SetLevel(Level_type::Normal, 8);
  GameRes::SetLevel(Level_type::Common, 4);
  GameRes::SetLevel("boss", 3);
  restartEngine();
  // The restart has dropped the cached common level to -1, so the LevelCommon() check further down
  // has to get its 4 from the store.
  EXPECT_EQ(GameRes::lvCommon, -1);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 500);
  EXPECT_EQ(GameRes::getRes(RES_type::HEART, 0), 3);
  EXPECT_EQ(GameRes::getRes("gem", 0), 7);
  // A resource given by name uses that name after the game_res_ prefix, just as gold does.
  EXPECT_EQ(store().getInt("game_res_gem", -1), 7);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 8);
  EXPECT_EQ(GameRes::LevelCommon(), 4);
  EXPECT_EQ(GameRes::GetLevel("boss"), 3);
}

TEST_F(GameResTest, LevelsDefaultToOneAndAnEmptyNameIsTheCommonLevel) {
  EXPECT_EQ(GameRes::LevelCommon(), 1);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Common), 1);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 1);
  EXPECT_EQ(GameRes::GetLevel("boss"), 1);
  GameRes::SetLevel("", 6);
  EXPECT_EQ(GameRes::GetLevel(""), 6);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Common), 6);
  // SetLevel updates the cached field as well as the key; otherwise LevelCommon() would go on
  // returning the old level.
  EXPECT_EQ(GameRes::lvCommon, 6);
  EXPECT_EQ(store().getInt("game_res_lv_cm", -1), 6);
}

TEST_F(GameResTest, TheCampaignLevelLeavesTheCommonLevelAlone) {
  GameRes::SetLevel(Level_type::Normal, 7);
  EXPECT_EQ(store().getInt("game_res_lv_normal", -1), 7);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 7);
  EXPECT_EQ(GameRes::LevelCommon(), 1);
  // Reading the default of 1 does not write it, so the key is still absent.
  EXPECT_FALSE(store().hasKey("game_res_lv_cm"));
}

TEST_F(GameResTest, TheCommonLevelIsReadOnceAndCached) {
  // Planted before the first read, because LevelCommon() looks at the store once per run.
  store().setInt("game_res_lv_cm", 5);
  EXPECT_EQ(GameRes::LevelCommon(), 5);
  // This write goes behind the cache: 5 is still returned until the restart clears it, and then 9
  // is read.
  store().setInt("game_res_lv_cm", 9);
  EXPECT_EQ(GameRes::LevelCommon(), 5);
  restartEngine();
  EXPECT_EQ(GameRes::LevelCommon(), 9);
}

TEST_F(GameResTest, IncreaseLevelRaisesTheCommonLevelAndTheNamedOne) {
  struct Case {
    std::function<void()> increase;
    // The levels expected after the step, including what earlier steps added.
    int common, normal, boss;
  };
  GameRes::SetLevel(Level_type::Normal, 3);
  // The steps build on each other, so their order matters. The common level starts at its default
  // of 1 and rises by one at each step, whichever level is named: 2, 3, 4, 5. Normal goes from 3
  // to 4 in the first step and boss from 1 to 2 in the third. An empty name means the common
  // level, which then rises once, not twice.
  const std::vector<Case> steps = {
      {[] { GameRes::IncreaseLevel(Level_type::Normal); }, 2, 4, 1},
      {[] { GameRes::IncreaseLevel(Level_type::Common); }, 3, 4, 1},
      {[] { GameRes::IncreaseLevel("boss"); }, 4, 4, 2},
      {[] { GameRes::IncreaseLevel(""); }, 5, 4, 2},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].increase();
    EXPECT_EQ(GameRes::LevelCommon(), steps[i].common) << "step " << i;
    EXPECT_EQ(store().getInt("game_res_lv_cm", -1), steps[i].common) << "step " << i;
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), steps[i].normal) << "step " << i;
    EXPECT_EQ(GameRes::GetLevel("boss"), steps[i].boss) << "step " << i;
  }
}

TEST_F(GameResTest, AddResStoresTheChangeAndClampsBelowZero) {
  // The stored amount and the callback's new amount are separate columns because only the stored
  // one is clamped: 30 - 50 stores 0 but the callback receives -20. The return value is false
  // exactly when that unclamped sum is below zero, whether or not the change is logged.
  struct Case {
    int start;
    int value;
    bool isLog;
    bool ok;
    int stored;
    int callbackNew;
  };
  const std::vector<Case> cases = {
      {30, 20, true, true, 50, 50},
      {30, -30, true, true, 0, 0},
      // A spend the amount cannot absorb: 0 is stored, the callback saw -20.
      {30, -50, true, false, 0, -20},
      {30, -50, false, false, 0, -20},
      // A change of 0 is a spend of nothing.
      {30, 0, true, true, 30, 30},
      {0, 15, false, true, 15, 15},
  };
  for (const Case& c : cases) {
    // Written straight to the store so that no row inherits the amount left by the row before.
    store().setInt("game_res_gold", c.start);
    Seen seen;
    EXPECT_EQ(GameRes::AddRes(RES_type::GOLD, c.value, "test", c.isLog, 0.0f, seen.callback()),
              c.ok)
        << c.start << " + " << c.value;
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), c.stored) << c.start << " + " << c.value;
    // Must stop the test here when the callback did not run, since the next check dereferences the
    // optional.
    ASSERT_TRUE(seen.change.has_value());
    EXPECT_EQ(*seen.change, std::make_pair(c.start, c.callbackNew)) << c.start << " + " << c.value;
  }
}

TEST_F(GameResTest, TheCallbackRunsBeforeTheChangeIsStored) {
  store().setInt("game_res_gold", 30);
  int storedDuringCallback = -1;
  // The callback reads the amount back while AddRes is still running and gets the old 30, so
  // callers must take the new amount from the arguments.
  GameRes::AddRes(RES_type::GOLD, 10, "test", true, 0.0f,
                  [&](int, int) { storedDuringCallback = GameRes::getRes(RES_type::GOLD, 0); });
  EXPECT_EQ(storedDuringCallback, 30);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 40);
}

TEST_F(GameResTest, AmountsSaturateInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Adding 100 to this would pass the int range by 95. The sum is held at the maximum, and the
  // change counts as a success for both isAddRes and AddRes.
  store().setInt("game_res_gold", kMax - 5);
  EXPECT_TRUE(GameRes::isAddRes(RES_type::GOLD, 100));
  Seen seen;
  EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, 100, "test", true, 0.0f, seen.callback()));
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), kMax);
  EXPECT_EQ(*seen.change, std::make_pair(kMax - 5, kMax));
}

TEST_F(GameResTest, IsAddResTellsWhetherTheAmountCanAbsorbTheChange) {
  store().setInt("game_res_gold", 30);
  // Spending down to exactly 0 is allowed (30 - 30), one more is not (30 - 31 = -1).
  EXPECT_TRUE(GameRes::isAddRes(RES_type::GOLD, -30));
  EXPECT_FALSE(GameRes::isAddRes(RES_type::GOLD, -31));
  EXPECT_TRUE(GameRes::isAddRes(RES_type::GOLD, 0));
  EXPECT_TRUE(GameRes::isAddRes("gem", 0));
  EXPECT_FALSE(GameRes::isAddRes("gem", -1));
  // Asking leaves no trace: neither query on the unknown gem creates its key.
  EXPECT_FALSE(store().hasKey("game_res_gem"));
}

TEST_F(GameResTest, ADelayedChangeNeedsADispatcher) {
  // No dispatcher was created in this scene, so a non-zero delay throws instead of applying the
  // change at once, and the amount stays untouched.
  EXPECT_THROW(GameRes::AddRes(RES_type::GOLD, 10, "test", true, 1.0f, nullptr),
               std::runtime_error);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 0);
}

TEST_F(GameResTest, ADelayedChangeHappensOneSecondOfGameTimeLater) {
  MainThreadDispatcher::CreateInScene(scene());
  store().setInt("game_res_gold", 30);
  Seen seen;
  EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, 20, "test", true, 1.0f, seen.callback()));
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 30);
  // The checks sit on both sides of the due time: 0.95 s is too early, and 0.95 + 0.1 = 1.05 s is
  // past it.
  run(0.95);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 30);
  EXPECT_FALSE(seen.change.has_value());
  run(0.1);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 50);
  EXPECT_EQ(*seen.change, std::make_pair(30, 50));
}

TEST_F(GameResTest, ADelayedChangeWaitsWhileGameTimeIsStopped) {
  MainThreadDispatcher::CreateInScene(scene());
  store().setInt("game_res_gold", 30);
  engine::Time::setTimeScale(0.0f);
  EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, 20, "test", true, 1.0f, nullptr));
  // Five seconds at time scale 0 add nothing to the delay, so the full second still has to pass
  // after the scale returns to 1.
  run(5.0);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 30);
  engine::Time::setTimeScale(1.0f);
  run(0.95);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 30);
  run(0.1);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 50);
}

TEST_F(GameResTest, ADelayedSpendReturnsTrueAtOnceAndClampsLater) {
  MainThreadDispatcher::CreateInScene(scene());
  store().setInt("game_res_gold", 30);
  Seen seen;
  // True means here that the change was scheduled. The same spend without a delay returns false,
  // so a caller cannot learn from a delayed call whether the amount was enough.
  EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, -50, "test", true, 0.5f, seen.callback()));
  run(0.6);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 0);
  EXPECT_EQ(*seen.change, std::make_pair(30, -20));
}

TEST_F(GameResTest, TheLegacyLevelMovesTheCampaignLevelUpOnly) {
  struct Case {
    // An empty optional leaves the key unwritten, which differs from storing a low level.
    std::optional<int> legacy;
    std::optional<int> normal;
    int expected;
  };
  // The higher of the two levels wins: 12 over 5 gives 12, while 3 under 5 leaves 5. A missing
  // normal level counts as 1, so a legacy 4 is taken, and with neither key the result is the
  // default 1.
  const std::vector<Case> cases = {
      {12, 5, 12},
      {5, 5, 5},
      {3, 5, 5},
      {std::nullopt, 5, 5},
      {4, std::nullopt, 4},
      {std::nullopt, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    store().deleteAll();
    if (c.legacy) store().setInt("game_res_level", *c.legacy);
    if (c.normal) GameRes::SetLevel(Level_type::Normal, *c.normal);
    // The migration runs at the next start-up.
    restartEngine();
    GameRes::transLevelOld2New();
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), c.expected)
        << c.legacy.value_or(-1) << " vs " << c.normal.value_or(-1);
    EXPECT_EQ(GameRes::LevelCommon(), 1);
    // A second restart shows that the migrated level was stored and not just held in memory.
    restartEngine();
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), c.expected);
  }
}

TEST_F(GameResTest, StartAndEndLevelTakeTheSdkClock) {
  // Starts non-zero so that the later check proves startLevel() resets it.
  GameRes::duarationPlayLv = 12.0f;
  // Without a level started, ending one records no time.
  GameRes::endLevel();
  EXPECT_EQ(GameRes::timeEndGame, 0);
  GameRes::startLevel();
  EXPECT_EQ(GameRes::timeStartGame, kStartUtcMs);
  EXPECT_EQ(GameRes::timeEndGame, 0);
  EXPECT_EQ(GameRes::duarationPlayLv, 0.0f);
  // The clock counts milliseconds, so the end time must be 2500 above the start.
  clock().advance(2500);
  GameRes::endLevel();
  EXPECT_EQ(GameRes::timeEndGame, kStartUtcMs + 2500);
}

TEST_F(GameResTest, StaticsStartOverInTheNextRun) {
  GameRes::LevelCommon();
  GameRes::startLevel();
  GameRes::endLevel();
  // Set after startLevel(), which would put it back to 0 and leave the restart nothing to reset.
  GameRes::duarationPlayLv = 3.0f;
  restartEngine();
  EXPECT_EQ(GameRes::lvCommon, -1);
  EXPECT_EQ(GameRes::timeStartGame, 0);
  EXPECT_EQ(GameRes::timeEndGame, 0);
  EXPECT_EQ(GameRes::duarationPlayLv, 0.0f);
}

}  // namespace

namespace {

using rodove::sdk::ResourceChange;
using rodove::sdk::ResourceReports;

class GameResReportTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Appends in the order the changes are reported, which the tests rely on when they index the
    // vector.
    ResourceReports::Record([this](const ResourceChange& c) { changes.push_back(c); });
  }
  std::vector<ResourceChange> changes;
};

TEST_F(GameResReportTest, EveryLoggedChangeIsReportedWithItsFlowAndBothAmounts) {
  GameRes::SetLevel(Level_type::Common, 4);
  GameRes::AddRes(RES_type::GOLD, 30, "win_battle", true, 0.0f, nullptr);
  GameRes::AddRes(RES_type::GOLD, 0, "nothing", true, 0.0f, nullptr);
  EXPECT_FALSE(GameRes::AddRes(RES_type::GOLD, -50, "buy_skin", true, 0.0f, nullptr));
  GameRes::AddRes(RES_type::GOLD, 5, "unlogged", false, 0.0f, nullptr);
  // The after amount is the unclamped sum, as in the callback: the sink of 50 from 30 reports -20.
  // A change of 0 is classed as a sink; only a positive one is a source.
  struct Expected {
    const char* flow;
    int amount, before, after;
    const char* description;
  };
  const Expected expected[] = {{"source", 30, 0, 30, "win_battle"},
                               {"sink", 0, 30, 30, "nothing"},
                               {"sink", -50, 30, -20, "buy_skin"}};
  // Four changes were made but three are expected, because the one with isLog false is not
  // reported. Stopping on a mismatch also keeps the loop from indexing past the expected rows.
  ASSERT_EQ(changes.size(), std::size(expected));
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(expected[i].description);
    const ResourceChange& c = changes[i];
    EXPECT_EQ(c.level, 4);
    EXPECT_EQ(c.flowType, expected[i].flow);
    EXPECT_EQ(c.resource, "gold");
    EXPECT_EQ(c.amount, expected[i].amount);
    EXPECT_EQ(c.before, expected[i].before);
    EXPECT_EQ(c.after, expected[i].after);
    EXPECT_EQ(c.description, expected[i].description);
  }
  // Proves the store was clamped although the report said -20: 0 + 5 gives 5, where -20 + 5 would
  // not.
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 5);
}

TEST_F(GameResReportTest, AFailingReportIsLoggedAndTheChangeStillStored) {
  ResourceReports::Record(
      [](const ResourceChange&) { throw std::runtime_error("analytics down"); });
  // Starts false so that the check below can pass only if AddRes returned true despite the
  // throwing recorder.
  bool stored = false;
  EXPECT_NO_THROW(stored = GameRes::AddRes(RES_type::GOLD, 40, "win_battle", true, 0.0f, nullptr));
  EXPECT_TRUE(stored);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 40);
  EXPECT_TRUE(engine::Log::contains("mysdk: ex=analytics down"));
}

}  // namespace
