/*
 * Defines a small Java class at run time and checks that calls, fields, constructors and listener
 * proxies behave as their Java counterparts would. A test registers the class first, then reaches
 * it by name through JavaClass, where the C++ argument and result types form the signature that is
 * looked up. Failed lookups surface as JavaException, which a helper turns into the Java class
 * name for comparison. The last test uses the platform's own classes to build an intent and reads
 * back what the activity started.
 */
#include "platform/android/java_runtime.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/android/android_classes.hpp"
#include "platform/android/java_exception.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::JavaClass;
using platform::android::JavaClassDef;
using platform::android::JavaException;
using platform::android::JavaObjectRef;
using platform::android::JavaProxy;
using platform::android::JavaRuntime;
using platform::android::JavaString;
using platform::android::JavaType;
using platform::android::JavaValue;
using testing_support::EngineTest;

class JavaRuntimeTest : public EngineTest {
 protected:
  // A class with one static method add(int, int) -> int and a static long field.
  static void defineCalc() {
    JavaClassDef def{.name = "test.Calc"};
    def.staticMethods.add("add", {{JavaType::Int, JavaType::Int},
                                  JavaType::Int,
                                  [](const std::vector<JavaValue>& a) -> JavaValue {
                                    // The arguments can be read as int without a check because the
                                    // lookup has already matched the declared parameter types.
                                    return std::get<int>(a[0]) + std::get<int>(a[1]);
                                  }});
    // The argument is handed back untouched, so a null string stays null instead of becoming an
    // empty one.
    def.staticMethods.add("echo", {{JavaType::String},
                                   JavaType::String,
                                   [](const std::vector<JavaValue>& a) { return a[0]; }});
    // A static field is a type plus a function that yields the value. The explicit int64_t makes
    // the value hold a Java long; a bare 7 would be an int and not fit the declared type.
    def.staticFields["MAX"] = {JavaType::Long, [] { return JavaValue(std::int64_t{7}); }};
    JavaRuntime::defineClass(std::move(def));
  }

  // Returns the Java class of the exception, or a fixed text when the call succeeds, so a missing
  // exception shows up as a plain mismatch. Exceptions of other types pass through to the test
  // framework.
  static std::string javaClassOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const JavaException& e) {
      return e.javaClass();
    }
    return "nothing thrown";
  }
};

TEST_F(JavaRuntimeTest, CallsFindTheMethodBySignature) {
  defineCalc();
  const JavaClass calc("test.Calc");
  // Both literals are int and the result is asked for as int, which matches add(int, int) exactly.
  EXPECT_EQ(calc.callStatic<int>("add", 2, 40), 42);
  EXPECT_EQ(calc.getStatic<std::int64_t>("MAX"), 7);
  EXPECT_EQ(calc.callStatic<JavaString>("echo", "hi"), JavaString("hi"));
  // A null string passes where a String is declared and comes back null.
  EXPECT_EQ(calc.callStatic<JavaString>("echo", JavaString()), std::nullopt);
}

TEST_F(JavaRuntimeTest, WhatDoesNotExistThrowsTheJavaExceptionACallerGets) {
  defineCalc();
  const JavaClass calc("test.Calc");
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* javaClass;
  };
  // Matching covers the parameter types, their count and the result type. Asking add for a long is
  // therefore a missing method, not a conversion, and reading the long MAX as int is a missing
  // field.
  const Case cases[] = {
      {"unknown class", [] { JavaClass("test.Missing"); }, "java.lang.ClassNotFoundException"},
      {"unknown method", [&] { calc.callStatic<int>("sub", 1, 2); }, "java.lang.NoSuchMethodError"},
      {"wrong argument types", [&] { calc.callStatic<int>("add", 1, true); },
       "java.lang.NoSuchMethodError"},
      {"wrong argument count", [&] { calc.callStatic<int>("add", 1); },
       "java.lang.NoSuchMethodError"},
      {"wrong result type", [&] { calc.callStatic<std::int64_t>("add", 1, 2); },
       "java.lang.NoSuchMethodError"},
      {"unknown field", [&] { calc.getStatic<int>("MIN"); }, "java.lang.NoSuchFieldError"},
      {"field of another type", [&] { calc.getStatic<int>("MAX"); }, "java.lang.NoSuchFieldError"},
      {"no such constructor", [&] { calc.newObject(1); }, "java.lang.NoSuchMethodError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(javaClassOf(c.call), c.javaClass);
  }
  try {
    calc.callStatic<int>("add", 1, true);
  } catch (const JavaException& e) {
    // The signature asked for, in the form a Java stack trace shows.
    EXPECT_STREQ(e.what(), "java.lang.NoSuchMethodError: no static method test.Calc.add(IZ)I");
  }
}

TEST_F(JavaRuntimeTest, AProxyAnswersTheCallsJavaMakesOnIt) {
  auto proxy = std::make_shared<JavaProxy>("test.IListener");
  std::string heard;
  proxy->define("onEvent", {{JavaType::String}, JavaType::Void, [&](const auto& a) {
                              heard = std::get<std::string>(a[0]);
                              return JavaValue();
                            }});
  // The proxy is used through the general object reference, as Java code holding the listener
  // would use it.
  JavaObjectRef asObject = proxy;
  asObject->call("onEvent", "ping");
  EXPECT_EQ(heard, "ping");
  EXPECT_EQ(proxy->interfaceName(), "test.IListener");
  // A method without a definition on the proxy throws to the caller instead of being ignored.
  EXPECT_EQ(javaClassOf([&] { asObject->call("onOther"); }), "java.lang.NoSuchMethodError");
}

TEST_F(JavaRuntimeTest, TheCurrentActivityStartsIntents) {
  const JavaClass intentClass("android.content.Intent");
  JavaObjectRef uri =
      JavaClass("android.net.Uri").callStatic<JavaObjectRef>("parse", "https://a.b");
  // The constructor is found from the argument types, a string for the action and an object for
  // the address.
  JavaObjectRef intent =
      intentClass.newObject(intentClass.getStatic<JavaString>("ACTION_VIEW"), uri);
  JavaObjectRef activity =
      JavaClass("dunvale.engine.GameActivity").getStatic<JavaObjectRef>("currentActivity");
  // The reference is dereferenced on the next line, so the test stops here if there is no
  // activity.
  ASSERT_TRUE(activity);
  activity->call("startActivity", intent);
  const auto started = platform::android::startedIntents();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].action, "android.intent.action.VIEW");
  EXPECT_EQ(started[0].data, "https://a.b");
}

}  // namespace
