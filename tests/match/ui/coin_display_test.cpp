#include "match/ui/coin_display.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/data/data_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::CoinDisplay;
using Battle::DataManager;

class CoinDisplayTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DataManager::CreateInScene(scene()).LoadData();
    engine::GameObject& o = scene().create("CoinDisplay");
    display = &o.add<CoinDisplay>();
    display->coinText = &scene().create("CoinText", &o.transform()).add<engine::UiText>();
  }
  std::string shown() const { return display->coinText->text; }
  CoinDisplay* display = nullptr;
};

TEST_F(CoinDisplayTest, ItCountsToEveryCoinChangeAfterAWait) {
  DataManager::AddCoin(120, 0.0f, "test");
  display->Initialize();
  EXPECT_EQ(shown(), "120");

  // From 120 the balance goes to 100120. The text holds still at 0.9 s, is on its way at 1.5 s and
  // has ended by 2.1 s, where 100120 is cut to 100K.
  DataManager::AddCoin(100000, 3.0f, "test");  // the change's own delay is not used
  run(0.9);
  EXPECT_EQ(shown(), "120");
  run(0.6);  // half way through the count
  const std::string midway = shown();
  EXPECT_NE(midway, "120");
  EXPECT_NE(midway, "100K");
  run(0.6);
  EXPECT_EQ(shown(), "100K");

  DataManager::AddCoin(-50000, 0.0f, "test");
  run(2.1);
  EXPECT_EQ(shown(), "50120");
}

TEST_F(CoinDisplayTest, OnceGoneItNoLongerFollows) {
  display->Initialize();
  scene().destroy(display->gameObject());
  step();
  // A handler left behind would write through the destroyed counter (AddressSanitizer sees
  // it) and its tween would show the amount.
  DataManager::AddCoin(10, 0.0f, "test");
  // The run outlasts the 2.1 s a change needs to be shown, so a leftover tween would have had its
  // turn.
  run(2.5);
  EXPECT_EQ(DataManager::coin(), 10);
}

// Shortening starts at 100000 and cuts instead of rounding: 999999 / 1000 gives 999K. Negative
// amounts stay plain.
TEST(CoinDisplayMoneyTest, LargeAmountsAreShortened) {
  const struct {
    std::int64_t money;
    const char* text;
  } cases[] = {{0, "0"},
               {99999, "99999"},
               {100000, "100K"},
               {999999, "999K"},
               {1000000, "1M"},
               {2500000, "2M"},
               {999999999, "999M"},
               {1000000000, "1B"},
               {-250000, "-250000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    EXPECT_EQ(CoinDisplay::ConvertMoneyToString(c.money), c.text);
  }
}

}  // namespace

TEST_F(CoinDisplayTest, TheCountEndsOnTheStoredBalanceWhenTheStoreClamped) {
  DataManager::AddCoin(100, 0.0f, "test");
  display->Initialize();
  // The change asks for 100 - 500; the store keeps 0.
  DataManager::AddCoin(-500, 0.0f, "test");
  ASSERT_EQ(DataManager::coin(), 0);
  // A count aimed at the requested sum would end on -400.
  run(2.2);
  EXPECT_EQ(shown(), "0");
}

TEST_F(CoinDisplayTest, TheBalanceReadsTheSameBeforeAndAfterACount) {
  DataManager::AddCoin(125236, 0.0f, "test");
  display->Initialize();
  EXPECT_EQ(shown(), "125K");
  DataManager::AddCoin(1, 0.0f, "test");
  run(0.5);
  EXPECT_EQ(shown(), "125K");
  run(1.7);
  EXPECT_EQ(shown(), "125K");
  EXPECT_EQ(shown(), CoinDisplay::ConvertMoneyToString(DataManager::coin()));
}

TEST_F(CoinDisplayTest, OverlappingChangesOfOneWayCountThatWayToTheLastBalance) {
  const struct {
    const char* name;
    int change;    // both changes
    double after;  // seconds from the first change to the second
  } cases[] = {
      {"a gain while the first one counts", 500, 1.5},
      {"a gain while the first one waits", 500, 0.5},
      {"a spend while the first one counts", -500, 1.5},
  };
  DataManager::AddCoin(5000, 0.0f, "test");
  display->Initialize();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(shown(), std::to_string(DataManager::coin()));
    std::vector<int> amounts;
    auto frames = [&](int count) {
      for (int f = 0; f < count; ++f) {
        step(0.02);
        amounts.push_back(std::stoi(shown()));
      }
    };
    DataManager::AddCoin(c.change, 0.0f, "test");
    frames(static_cast<int>(c.after / 0.02));
    DataManager::AddCoin(c.change, 0.0f, "test");
    frames(200);
    EXPECT_EQ(amounts.back(), DataManager::coin());
    for (std::size_t i = 1; i < amounts.size(); ++i) {
      const int moved = amounts[i] - amounts[i - 1];
      ASSERT_GE(c.change > 0 ? moved : -moved, 0)
          << "at frame " << i << ": " << amounts[i - 1] << " then " << amounts[i];
    }
  }
}
