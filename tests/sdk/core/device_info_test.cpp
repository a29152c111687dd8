/*
 * Checks the screen and memory figures that DeviceInfo shares across the process: first the
 * defaults, then a profile put in with set(), which stays current until restartEngine() brings the
 * defaults back.
 */
#include "sdk/core/device_info.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::DeviceInfo;
using testing_support::EngineTest;

class DeviceInfoTest : public EngineTest {};

TEST_F(DeviceInfoTest, DefaultsAreTheReferenceScreenWithoutDpiAndThisMachinesMemory) {
  const DeviceInfo& info = DeviceInfo::current();
  EXPECT_EQ(info.screenWidth, 1920);
  EXPECT_EQ(info.screenHeight, 1080);
  EXPECT_EQ(info.dpi, 0.0f);
  // Pages times page size gives bytes, and 1024 * 1024 turns them into whole megabytes. The cast
  // comes first so the product is formed in 64 bits.
  const long long expectedMb =
      static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGE_SIZE) / (1024 * 1024);
  EXPECT_EQ(info.systemMemoryMb, expectedMb);
  EXPECT_GT(info.systemMemoryMb, 0);
}

TEST_F(DeviceInfoTest, ASetProfileLastsForTheRun) {
  DeviceInfo phone;
  phone.screenWidth = 2400;
  phone.screenHeight = 1080;
  phone.dpi = 400.0f;
  phone.systemMemoryMb = 6000;
  DeviceInfo::set(phone);
  EXPECT_EQ(DeviceInfo::current().screenWidth, 2400);
  EXPECT_EQ(DeviceInfo::current().dpi, 400.0f);
  restartEngine();
  EXPECT_EQ(DeviceInfo::current().screenWidth, 1920);
  EXPECT_EQ(DeviceInfo::current().dpi, 0.0f);
}

}  // namespace
