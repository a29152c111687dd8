#include "app/first_scene.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::HelperLibrary;

class FirstSceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto profile = platform::android::DeviceProfile::defaults();
    profile.answers = false;
    platform::android::DeviceProfile::install(profile);
  }
};

TEST_F(FirstSceneTest, RemovedAdsReachTheHelperLibraryAtStartUp) {
  struct Case {
    int flags;
    bool told;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.flags);
    restartEngine();
    rodove::sdk::PrefsBase::Instance().setInt("key_mem_rm_ads", c.flags);
    app::buildFirstScene(scene());
    step();
    const auto calls = HelperLibrary::calls("setRemoveAds4OpenAds");
    EXPECT_EQ(calls.empty(), !c.told);
    if (c.told) {
      ASSERT_FALSE(calls.empty());
      EXPECT_EQ(calls.front().args.back(), "1");
    }
  }
}

}  // namespace
