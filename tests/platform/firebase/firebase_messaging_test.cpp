#include "platform/firebase/firebase_messaging.hpp"

#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/reachability.hpp"
#include "platform/firebase/stand_in_settings.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::firebase::FirebaseMessaging;
using platform::firebase::StandInSettings;

class FirebaseMessagingThreadTest : public testing_support::EngineTest {};

TEST_F(FirebaseMessagingThreadTest, AnOfflinePhoneRegistersNoToken) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online);
    restartEngine();
    engine::Reachability::setOverride(online);
    StandInSettings settings = StandInSettings::defaults();
    settings.messagingToken = "token-1";
    StandInSettings::set(settings);
    std::mutex mutex;
    std::vector<std::string> tokens;  // guarded by mutex
    FirebaseMessaging::TokenReceived().subscribe([&](const std::string& token) {
      std::lock_guard lock(mutex);
      tokens.push_back(token);
    });
    FirebaseMessaging::setTokenRegistrationOnInitEnabled(true);
    stepFrames(3);
    std::lock_guard lock(mutex);
    EXPECT_EQ(tokens, online ? std::vector<std::string>{"token-1"} : std::vector<std::string>{});
  }
}

}  // namespace
