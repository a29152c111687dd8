#include "sdk/core/du_viviriv.hpp"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/firebase/remote_config.hpp"
#include "tests/platform/firebase/analytics_lines.hpp"
#include "tests/sdk/core/config/remote_config_fixture.hpp"

namespace {

using platform::firebase::DependencyStatus;
using platform::firebase::LastFetchStatus;
using platform::firebase::RemoteConfig;
using platform::firebase::StandInSettings;
using rodove::sdk::DUViviriv;

// The tests look for this 10 in fullTotalOfday as the sign that the remote value was applied.
const char* const kAds = R"({"default": {"fullTotalOfday": 10}})";

class DUVivirivTest : public testing_support::RemoteConfigTest {
 protected:
  // Frames enough for any answer that is coming to have come.
  void settle() {
    // A fixed number of frames, because some tests check that nothing happened, which leaves no
    // condition to wait for.
    for (int i = 0; i < 60; ++i) step();
  }
};

TEST_F(DUVivirivTest, AFetchAppliesOnlyWhenItSucceeds) {
  struct Case {
    const char* label;
    bool values;
    bool throttled;
    bool answers;
    LastFetchStatus status;
  };
  // Only the offline row serves no values. The throttled and unanswered rows do serve the 10, so
  // the default seen there means the value was not applied, not that it was absent.
  for (const Case& c : {Case{"success", true, false, true, LastFetchStatus::Success},
                        Case{"offline", false, false, true, LastFetchStatus::Failure},
                        Case{"throttled", true, true, true, LastFetchStatus::Failure},
                        Case{"never answers", true, false, false, LastFetchStatus::Pending}}) {
    SCOPED_TRACE(c.label);
    // Static members such as isFetchConfig are shared by the rows, so each row begins a new run,
    // which also replaces the fake facade and zeroes configRaised.
    restart();
    serve(c.values ? std::optional<Values>(Values{{"ads_region_android", kAds}}) : std::nullopt,
          [&](StandInSettings& s) {
            s.fetchThrottled = c.throttled;
            s.fetchAnswers = c.answers;
          });
    DUViviriv& hub = createHub();
    // The result goes unchecked here because the same status is compared again after settle(),
    // when a late change would show.
    stepUntil([&] { return RemoteConfig::fetchInfo().lastFetchStatus == c.status; });
    settle();
    EXPECT_EQ(hub.statusInitFir, 1);
    EXPECT_EQ(RemoteConfig::fetchInfo().lastFetchStatus, c.status);
    const bool applied = c.status == LastFetchStatus::Success;
    EXPECT_EQ(ads().currConfig.fullTotalOfday,
              applied ? 10 : ObjectAdsCf("default").fullTotalOfday);
    EXPECT_EQ(DUViviriv::isFetchConfig, applied ? 1 : 0);
    EXPECT_EQ(configRaised, applied ? 1 : 0);
  }
}

TEST_F(DUVivirivTest, MissingDependenciesLeaveEverythingQueuedAndUnapplied) {
  serve(Values{{"ads_region_android", kAds}},
        [](StandInSettings& s) { s.dependencyStatus = DependencyStatus::UnavailableMissing; });
  // No hub exists yet, so the event waits in listWaitLog. With the dependencies missing it is
  // still there at the end.
  DUViviriv::logEvent("queued");
  DUViviriv& hub = createHub();
  ASSERT_TRUE(stepUntil(
      [] { return DUViviriv::dependencyStatus.load() == DependencyStatus::UnavailableMissing; }));
  settle();
  EXPECT_TRUE(engine::Log::contains(
      "mysdk: Could not resolve all Firebase dependencies:UnavailableMissing"));
  EXPECT_EQ(hub.statusInitFir, 0);
  EXPECT_EQ(DUViviriv::listWaitLog.size(), 1u);
  EXPECT_EQ(configRaised, 0);
  EXPECT_TRUE(testing_support::analyticsLines(dataPath()).empty());
}

TEST_F(DUVivirivTest, ALaterCopyIsInert) {
  serve(Values{{"ads_region_android", kAds}});
  DUViviriv& first = createHub();
  // The first hub finishes before the copy is added, so the counts of one below hold only if the
  // copy starts nothing.
  ASSERT_TRUE(stepUntil([&] { return configRaised == 1; }));
  // Added directly because createHub() would subscribe the counter a second time, and one raise
  // would then count as two.
  scene().create("DUViviriv copy").add<DUViviriv>();
  settle();
  EXPECT_EQ(DUViviriv::Instance(), &first);
  EXPECT_EQ(first.statusInitFir, 1);
  EXPECT_EQ(DUViviriv::isFetchConfig, 1);
  EXPECT_EQ(engine::Log::count("mysdk: duvIviriv InitializeFirebase"), 1u);
  EXPECT_EQ(engine::Log::count("mysdk: parserConfig0"), 1u);
  EXPECT_EQ(configRaised, 1);
}

TEST_F(DUVivirivTest, TheMessagingTokenIsStoredAndNeverLogged) {
  // With no values served the fetch fails, so the token is shown to arrive without it.
  serve(std::nullopt, [](StandInSettings& s) { s.messagingToken = "tok-3f9a-secret"; });
  createHub();
  ASSERT_TRUE(stepUntil([] { return DUViviriv::gcm_id() == "tok-3f9a-secret"; }));
  for (const auto& entry : engine::Log::entries()) {
    EXPECT_EQ(entry.text.find("tok-3f9a-secret"), std::string::npos) << entry.text;
  }
  // The next run starts from the stored token.
  restart();
  // No hub has been created in this run, so the token cannot come from a new messaging answer.
  EXPECT_EQ(DUViviriv::gcm_id(), "tok-3f9a-secret");
}

TEST_F(DUVivirivTest, EventsAndUserPropertiesReachTheAnalyticsFileOnceReady) {
  serve(std::nullopt);
  DUViviriv::logEvent("app_open");
  // Properties are not queued as events are: this one is missing from the lines counted below.
  DUViviriv::setUserProperty("early", "dropped");
  DUViviriv& hub = createHub();
  ASSERT_TRUE(stepUntil([&] { return hub.statusInitFir == 1; }));
  DUViviriv::logEvent("level_start", {{"level", 2}});
  DUViviriv::setUserProperty("tier", "gold");
  const auto lines = testing_support::analyticsLines(dataPath());
  // The first line, login, is not logged by the test; the queued app_open follows it, then the
  // event and the property sent once the hub was ready.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["event"], "login");
  EXPECT_EQ(lines[1]["event"], "app_open");
  EXPECT_EQ(lines[2]["event"], "level_start");
  EXPECT_EQ(lines[2]["params"]["level"], "2");
  EXPECT_EQ(lines[3]["user_property"], "tier");
}

TEST_F(DUVivirivTest, ConfigValuesAreReadOnlyOnceAParseHasBegun) {
  EXPECT_EQ(DUViviriv::FirConfigGet("k", std::string("d")), "d");
  serve(Values{{"k", "v"}, {"n", "12"}, {"x", "1.5"}, {"empty", ""}});
  createHub();
  ASSERT_TRUE(stepUntil([&] { return configRaised == 1; }));
  EXPECT_EQ(DUViviriv::FirConfigGet("k", std::string("d")), "v");
  // A key with an empty value is treated like a missing one, so the default comes back.
  EXPECT_EQ(DUViviriv::FirConfigGet("empty", std::string("d")), "d");
  // The type of the default decides how the text is read: "12" as an integer here, "1.5" as a
  // double below.
  EXPECT_EQ(DUViviriv::FirConfigGet("n", std::int64_t{0}), 12);
  EXPECT_EQ(DUViviriv::FirConfigGet("x", 0.0), 1.5);
  EXPECT_EQ(DUViviriv::FirConfigGet("missing", std::int64_t{-1}), -1);
}

// The dependency check and the token answer on their own threads while the main thread
// steps frames; the hub's state is only touched on the main thread.
class DUVivirivThreadTest : public testing_support::RemoteConfigTest {};

TEST_F(DUVivirivThreadTest, TheStartUpAcrossThreadsEndsInOneParse) {
  serve(Values{{"ads_region_android", kAds}},
        [](StandInSettings& s) { s.messagingToken = "thread-token"; });
  DUViviriv::logEvent("before");
  DUViviriv& hub = createHub();
  // The fetch and the token answer independently and either may come last, so the wait covers
  // both.
  ASSERT_TRUE(
      stepUntil([&] { return configRaised == 1 && DUViviriv::gcm_id() == "thread-token"; }));
  EXPECT_EQ(hub.statusInitFir, 1);
  EXPECT_EQ(ads().currConfig.fullTotalOfday, 10);
  EXPECT_EQ(testing_support::analyticsEventNames(dataPath()),
            (std::vector<std::string>{"login", "before"}));
}

TEST_F(DUVivirivThreadTest, ADelayedFetchAnswersLaterFromItsThread) {
  serve(Values{{"ads_region_android", kAds}},
        [](StandInSettings& s) { s.fetchDelay = std::chrono::milliseconds(20); });
  createHub();
  // The 20 ms pass in real time while frames may run much faster, so the usual 600 could be used
  // up first.
  ASSERT_TRUE(stepUntil([&] { return configRaised == 1; }, 100000));
  EXPECT_EQ(ads().currConfig.fullTotalOfday, 10);
}

}  // namespace
