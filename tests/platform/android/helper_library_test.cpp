#include "platform/android/helper_library.hpp"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/message_bus.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/java_runtime.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::DeviceProfile;
using platform::android::HelperLibrary;
using platform::android::JavaClass;
using platform::android::JavaException;
using platform::android::JavaObjectRef;
using platform::android::JavaProxy;
using platform::android::JavaString;
using platform::android::JavaType;
using platform::android::JavaValue;
using testing_support::EngineTest;

class HelperLibraryThreadTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DeviceProfile p = DeviceProfile::defaults();
    p.answerDelayMs = 0;
    DeviceProfile::install(p);
    // Answers are addressed to an object by name, so one called kAnswerObject has to be in the
    // scene before answers are delivered.
    engine::GameObject& target = scene().create(HelperLibrary::kAnswerObject);
    for (const char* method : {"HandleGetCountryCode", "HandleGetAdsIdentify"}) {
      // The lambda copies the method pointer, which points to a string literal and so stays valid
      // after the loop. An answer of US is stored as "HandleGetCountryCode=US".
      target.setMessageHandler(method, [this, method](const std::string& arg) {
        heard.push_back(std::string(method) + "=" + arg);
      });
    }
  }

  static JavaObjectRef activity() {
    return JavaClass("dunvale.engine.GameActivity").getStatic<JavaObjectRef>("currentActivity");
  }

  // Lets the library's thread send what is due, then delivers it.
  void deliver() {
    // The wait comes first: a step taken before the library's thread has sent its answers would
    // have nothing to deliver.
    HelperLibrary::waitForAnswers();
    step();
  }

  std::vector<std::string> heard;
};

TEST_F(HelperLibraryThreadTest, AnswersComeAsMessagesFromTheLibrarysThread) {
  const JavaClass game(HelperLibrary::kGameUtil);
  // The country is both the direct result of this call and, later, a message to the answer object.
  EXPECT_EQ(game.callStatic<JavaString>("getCountryCode", activity(), false), JavaString("US"));
  game.callStatic("getAdsIdentify", activity());
  EXPECT_TRUE(heard.empty());  // nothing is answered inside the call
  deliver();
  // The messages are compared in the order of the requests, country first.
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "HandleGetCountryCode=US",
                       "HandleGetAdsIdentify=" + DeviceProfile::defaults().advertisingId}));
}

TEST_F(HelperLibraryThreadTest, AnAnswerComesAtTheFrameThatReachesTheLatencyOfRealTime) {
  DeviceProfile p = DeviceProfile::current();
  p.answerDelayMs = 150;
  DeviceProfile::install(p);
  JavaClass(HelperLibrary::kGameUtil).callStatic<JavaString>("getCountryCode", activity(), false);
  // Frames of 10 ms of real time each, as many as the frames run.
  for (int frame = 1; frame <= 14; ++frame) {
    step(0.01);
    SCOPED_TRACE(frame);
    EXPECT_TRUE(heard.empty());
  }
  step(0.01);
  EXPECT_EQ(heard, std::vector<std::string>{"HandleGetCountryCode=US"});
}

TEST_F(HelperLibraryThreadTest, ALimitedTrackingPhoneAnswersAZeroedId) {
  // Starting from current() keeps the zero delay that SetUp installed; defaults() would discard
  // it.
  DeviceProfile p = DeviceProfile::current();
  p.limitedTracking = true;
  DeviceProfile::install(p);
  JavaClass(HelperLibrary::kGameUtil).callStatic("getAdsIdentify", activity());
  deliver();
  EXPECT_EQ(heard, std::vector<std::string>{std::string("HandleGetAdsIdentify=") +
                                            DeviceProfile::kZeroAdvertisingId});
}

TEST_F(HelperLibraryThreadTest, APhoneThatNeverAnswersTakesTheRequestsOnly) {
  DeviceProfile p = DeviceProfile::current();
  p.answers = false;
  DeviceProfile::install(p);
  const JavaClass game(HelperLibrary::kGameUtil);
  game.callStatic<JavaString>("getCountryCode", activity(), false);
  game.callStatic("getAdsIdentify", activity());
  deliver();
  // A few more frames give a late message the chance to show up before the list is checked for
  // being empty.
  stepFrames(3);
  EXPECT_TRUE(heard.empty());
  // A request is counted when it is made, whether or not an answer follows.
  EXPECT_EQ(HelperLibrary::count("getCountryCode"), 1u);
  EXPECT_EQ(HelperLibrary::count("getAdsIdentify"), 1u);
}

TEST_F(HelperLibraryThreadTest, DeviceUtilAnswersThroughItsListenerOnTheLibrarysThread) {
  auto listener = std::make_shared<JavaProxy>(HelperLibrary::kIFGetCountry);
  // The listener writes these two plain variables on another thread. It sets the atomic flag last,
  // so once the test has read true from it, the earlier writes are visible here without a lock.
  std::thread::id answeredOn;
  std::string country;
  std::atomic<bool> answered{false};
  // The definition gives the parameter types, the result type and the body. Even for a Void result
  // the body has to return a value, here an empty JavaValue.
  listener->define("ongetCountry", {{JavaType::String}, JavaType::Void, [&](const auto& a) {
                                      answeredOn = std::this_thread::get_id();
                                      country = std::get<std::string>(a[0]);
                                      answered = true;
                                      return JavaValue();
                                    }});
  JavaObjectRef util =
      JavaClass(HelperLibrary::kDeviceUtil).newObject(activity(), JavaObjectRef(listener));
  EXPECT_EQ(util->call<JavaString>("getCountryCode", true), JavaString("US"));
  // No engine step follows, because the listener is called directly on the library's thread and
  // not through a scene message.
  HelperLibrary::waitForAnswers();
  ASSERT_TRUE(answered);
  EXPECT_EQ(country, "US");
  EXPECT_NE(answeredOn, std::this_thread::get_id());

  // A listener of another interface is refused as Java would.
  auto stranger = std::make_shared<JavaProxy>("rodove.plugin.util.IFOther");
  EXPECT_THROW(JavaClass(HelperLibrary::kDeviceUtil).newObject(activity(), JavaObjectRef(stranger)),
               JavaException);
}

TEST_F(HelperLibraryThreadTest, TheConsentFormAnswersTheAdsBridgeAsTheProfileSays) {
  using platform::android::ConsentAnswer;
  struct Case {
    const char* name;
    ConsentAnswer consent;
    bool limitedTracking;
    std::string consentString;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"granted",
       ConsentAnswer::Granted,
       false,
       "",
       {"AndroidCBOnShowCMP=1", std::string("AndroidCBCMP=") + DeviceProfile::kGrantedRecord,
        "requestIDFACallBack=3"}},
      {"refused with limited tracking",
       ConsentAnswer::Refused,
       true,
       "",
       {"AndroidCBOnShowCMP=1", std::string("AndroidCBCMP=") + DeviceProfile::kRefusedRecord,
        "requestIDFACallBack=2"}},
      {"the profile's own record",
       ConsentAnswer::Granted,
       false,
       "TCF-of-the-profile",
       {"AndroidCBOnShowCMP=1", "AndroidCBCMP=TCF-of-the-profile", "requestIDFACallBack=3"}},
      {"never answered", ConsentAnswer::Never, false, "", {}},
  };
  engine::GameObject& bridge = scene().create(HelperLibrary::kAdsBridgeObject);
  std::vector<std::string> toBridge;
  for (const char* method : {"AndroidCBOnShowCMP", "AndroidCBCMP", "requestIDFACallBack"}) {
    bridge.setMessageHandler(method, [&toBridge, method](const std::string& arg) {
      toBridge.push_back(std::string(method) + "=" + arg);
    });
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeviceProfile p = DeviceProfile::current();
    p.consent = c.consent;
    p.limitedTracking = c.limitedTracking;
    p.consentString = c.consentString;
    DeviceProfile::install(p);
    toBridge.clear();
    JavaClass(HelperLibrary::kGameUtil).callStatic("ShowconsentCMP", activity(), false);
    EXPECT_TRUE(toBridge.empty());
    deliver();
    EXPECT_EQ(toBridge, c.heard);
  }
}

class HelperLibraryTest : public EngineTest {};

TEST_F(HelperLibraryTest, EveryCallIsRecordedWithItsArguments) {
  const JavaClass game(HelperLibrary::kGameUtil);
  const JavaObjectRef activity =
      JavaClass("dunvale.engine.GameActivity").getStatic<JavaObjectRef>("currentActivity");
  game.callStatic("vibrate", activity, 70, 40);
  game.callStatic("configAppOpenAd", activity, 1, 2, 3, 4, "ca-app");
  game.callStatic("showAppOpenAd", true);
  const auto calls = HelperLibrary::calls();
  // This has to be a fatal check, since the lines below index the list up to calls[2].
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].className, "rodove.plugin.util.GameUtil");
  // Arguments are recorded as text: an object as its class name in angle brackets, a number as its
  // digits, a string inside quotes and a boolean as true or false.
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"<dunvale.engine.GameActivity>", "70", "40"}));
  EXPECT_EQ(calls[1].args.back(), "\"ca-app\"");
  EXPECT_EQ(calls[2].args, std::vector<std::string>{"true"});
}

TEST_F(HelperLibraryTest, TheRecordKeepsTheNewestCallsAndCountsThemAll) {
  // Hours of play make thousands of calls; the record must not grow with them.
  const JavaClass game(HelperLibrary::kGameUtil);
  const JavaObjectRef activity =
      JavaClass("dunvale.engine.GameActivity").getStatic<JavaObjectRef>("currentActivity");
  const int total = 7130;
  for (int i = 0; i < total; ++i) game.callStatic("vibrate", activity, i, 40);
  game.callStatic("showAppOpenAd", true);

  const auto calls = HelperLibrary::calls();
  ASSERT_EQ(calls.size(), 1000u);
  EXPECT_EQ(calls.front().args[1], std::to_string(total - 999));
  EXPECT_EQ(calls.back().method, "showAppOpenAd");
  EXPECT_EQ(HelperLibrary::count("vibrate"), static_cast<std::size_t>(total));
  EXPECT_EQ(HelperLibrary::count("showAppOpenAd"), 1u);
  HelperLibrary::clearCalls();
  EXPECT_EQ(HelperLibrary::count("vibrate"), 0u);
  EXPECT_TRUE(HelperLibrary::calls().empty());
}

TEST_F(HelperLibraryTest, TheConsentRequestPromisesNoDialogTheDesktopCannotShow) {
  engine::Log::clear();
  const JavaObjectRef activity =
      JavaClass("dunvale.engine.GameActivity").getStatic<JavaObjectRef>("currentActivity");
  JavaClass(HelperLibrary::kGameUtil).callStatic("ShowconsentCMP", activity, false);
  EXPECT_TRUE(engine::Log::contains("android: consent requested"));
  EXPECT_FALSE(engine::Log::contains("opens"));
  EXPECT_EQ(HelperLibrary::count("ShowconsentCMP"), 1u);
}

TEST_F(HelperLibraryTest, AFailingMethodThrowsToItsCaller) {
  // The failure is switched by method name and holds until it is switched off below, after which
  // the same call gives a result again.
  HelperLibrary::setFailing("getFreeMem", true);
  const JavaClass game(HelperLibrary::kGameUtil);
  const JavaObjectRef activity =
      JavaClass("dunvale.engine.GameActivity").getStatic<JavaObjectRef>("currentActivity");
  try {
    game.callStatic<int>("getFreeMem", activity);
    FAIL() << "nothing thrown";
  } catch (const JavaException& e) {
    EXPECT_EQ(e.javaClass(), "java.lang.IllegalStateException");
  }
  HelperLibrary::setFailing("getFreeMem", false);
  // The expected free memory is half of the profile's total, so a profile with 4096 would give
  // 2048.
  EXPECT_EQ(game.callStatic<int>("getFreeMem", activity), DeviceProfile::current().memoryMB / 2);
}

}  // namespace
