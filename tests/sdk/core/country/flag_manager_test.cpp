#include "sdk/core/country/flag_manager.hpp"

#include <latch>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/image.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::FlagManager;
using testing_support::EngineTest;

class FlagManagerTest : public EngineTest {};

TEST_F(FlagManagerTest, OnlyTwoLowerCaseLettersMakeAFlagPath) {
  struct Case {
    const char* code;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"vn", "Flags/vn"}, {"us", "Flags/us"},  {"VN", std::nullopt},  {"../x", std::nullopt},
      {"", std::nullopt}, {"v", std::nullopt}, {"vnm", std::nullopt}, {"v1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(FlagManager::flagPath(c.code), c.path);
  }
  EXPECT_TRUE(engine::Log::contains("mysdk: flag code \"../x\" is not two lower-case letters"));
}

TEST_F(FlagManagerTest, AFlagWithoutAnImageFallsBackToTheDefaultCountry) {
  const FlagManager& flags = FlagManager::Instance();
  const auto us = flags.getFlagTexture("us", "");
  ASSERT_TRUE(us);
  EXPECT_GT(us->width(), us->height());
  for (const char* code : {"vn", "VN", "../x", ""}) {
    SCOPED_TRACE(code);
    const auto image = flags.getFlagSprite(code, "us");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), us->width());
    EXPECT_FALSE(flags.getFlagTexture(code, "vn"));
  }
}

TEST_F(FlagManagerTest, TheGameHasTheUnitedStatesFlag) {
  const FlagManager& flags = FlagManager::Instance();
  EXPECT_EQ(flags.listFlagSuport, std::vector<std::string>{"us"});
  EXPECT_TRUE(flags.hasFlag("us"));
  EXPECT_FALSE(flags.hasFlag("vn"));
  EXPECT_FALSE(flags.hasFlag(""));
  EXPECT_EQ(flags.getRanDomFlagSuport(), "us");
}

TEST(FlagManagerThreadTest, TwoThreadsAskingAtOnceGetOneInstance) {
  std::latch start(2);
  const FlagManager* seen[2] = {};
  std::vector<std::thread> threads;
  for (int i = 0; i < 2; ++i) {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      seen[i] = &FlagManager::Instance();
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0]->listFlagSuport.size(), 1u);
}

}  // namespace
