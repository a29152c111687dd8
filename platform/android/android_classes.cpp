/*
 * Defines the Java side of the simulated phone: the activity, intents, URIs and the build version,
 * as class definitions for the interop. An intent object carries a StartedIntent that its setters
 * edit in place; startActivity copies that state, logs it, records it with the helper library and
 * appends it to a list guarded by a mutex. startedIntents() hands out a copy of that list. The
 * activity is made on first use and kept until the engine's statics are reset, which also clears
 * the list.
 */
#include "platform/android/android_classes.hpp"

#include <memory>
#include <mutex>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/java_runtime.hpp"

namespace platform::android {
namespace {

using T = JavaType;
using Args = std::vector<JavaValue>;

// A value that holds no string reads as an empty text. Otherwise the reference points into v, so
// it is good only as long as v is.
const std::string& str(const JavaValue& v) {
  static const std::string empty;
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : empty;
}

// Has to be owned by a shared_ptr, since its setters return the object itself through
// shared_from_this().
class IntentObject : public JavaObject, public std::enable_shared_from_this<IntentObject> {
 public:
  explicit IntentObject(StartedIntent state) : JavaObject(kIntentClass), state_(std::move(state)) {
    // Wraps a change so that the method returns the same intent and calls can be chained.
    // shared_from_this() runs only when the method is called; in the constructor no shared_ptr
    // owns the object yet and it would throw.
    auto self = [this](auto change) {
      return [this, change](const Args& a) -> JavaValue {
        change(a);
        return shared_from_this();
      };
    };
    define("setAction",
           {{T::String}, T::Object, self([this](const Args& a) { state_.action = str(a[0]); })});
    define("setType",
           {{T::String}, T::Object, self([this](const Args& a) { state_.type = str(a[0]); })});
    define("putExtra", {{T::String, T::String}, T::Object, self([this](const Args& a) {
                          state_.extras[str(a[0])] = str(a[1]);
                        })});
    // The overload for objects keeps text only: a URI as its own text, another object as its class
    // name, a null reference as "null".
    define("putExtra", {{T::String, T::Object}, T::Object, self([this](const Args& a) {
                          const auto* o = std::get_if<JavaObjectRef>(&a[1]);
                          state_.extras[str(a[0])] = *o ? (*o)->className() : "null";
                          if (auto* uri = dynamic_cast<const UriObject*>(o->get())) {
                            state_.extras[str(a[0])] = uri->text;
                          }
                        })});
  }

  // A parsed URI; only its text matters here.
  struct UriObject : JavaObject {
    explicit UriObject(std::string t) : JavaObject(kUriClass), text(std::move(t)) {}
    std::string text;
  };

  // Read by stateOf(), which copies it: setters called after startActivity do not change what was
  // recorded as started.
  StartedIntent state_;
};

struct Started {
  std::mutex mutex;
  std::vector<StartedIntent> intents;  // guarded by mutex
};

// The static flag registers the reset callback once, on the first call. The reset empties the list
// and leaves the object and its mutex in place.
Started& started() {
  static Started s;
  static const bool registered = engine::Statics::onReset([] {
    std::lock_guard lock(s.mutex);
    s.intents.clear();
  });
  (void)registered;
  return s;
}

// Every mismatch ends in the same Java exception: a value that is no object, a null reference, or
// an object of another class.
StartedIntent stateOf(const JavaValue& v) {
  const auto* o = std::get_if<JavaObjectRef>(&v);
  const auto* intent = o ? dynamic_cast<const IntentObject*>(o->get()) : nullptr;
  if (!intent) throw JavaException("java.lang.ClassCastException", "not an android.content.Intent");
  return intent->state_;
}

// Recurses into wrapped intents and leaves the extras out. A chooser around a typed send reads
// "android.intent.action.CHOOSER [android.intent.action.SEND type text/plain]".
std::string describeIntent(const StartedIntent& i) {
  std::string text = i.action;
  if (!i.data.empty()) text += " " + i.data;
  if (!i.type.empty()) text += " type " + i.type;
  for (const StartedIntent& inner : i.inner) text += " [" + describeIntent(inner) + "]";
  return text;
}

JavaObjectRef makeActivity() {
  auto activity = std::make_shared<JavaObject>(kActivityClass);
  activity->define("startActivity",
                   {{T::Object}, T::Void, [](const Args& a) -> JavaValue {
                      // Comes first, so an argument that is not an intent throws before anything
                      // is logged or recorded.
                      StartedIntent intent = stateOf(a[0]);
                      engine::logInfo("android: startActivity " + describeIntent(intent));
                      // record() takes the helper library's mutex, so it runs before the list's
                      // mutex is taken and the two are not held together.
                      HelperLibrary::record("android.app.Activity", "startActivity",
                                            {describeIntent(intent)});
                      std::lock_guard lock(started().mutex);
                      started().intents.push_back(std::move(intent));
                      return {};
                    }});
  return activity;
}

// Callers get the same activity until a reset drops it; the next call then makes a new one.
JavaObjectRef& theActivity() {
  static JavaObjectRef activity;
  static std::mutex mutex;
  static const bool registered = engine::Statics::onReset([] {
    std::lock_guard lock(mutex);
    activity.reset();
  });
  (void)registered;
  std::lock_guard lock(mutex);
  if (!activity) activity = makeActivity();
  return activity;
}

// Turns the literal into a std::string, the form in which str() finds a text in a JavaValue.
JavaValue constant(const char* text) {
  return std::string(text);
}

}  // namespace

std::vector<JavaClassDef> androidClasses() {
  std::vector<JavaClassDef> classes;

  JavaClassDef build{.name = kBuildVersionClass};
  // A function that reads the profile when called, not a number fixed while this list is built.
  build.staticFields["SDK_INT"] = {T::Int,
                                   [] { return JavaValue(DeviceProfile::current().buildVersion); }};
  classes.push_back(std::move(build));

  JavaClassDef activity{.name = kActivityClass};
  activity.staticFields["currentActivity"] = {T::Object, [] { return JavaValue(theActivity()); }};
  classes.push_back(std::move(activity));

  JavaClassDef intent{.name = kIntentClass};
  intent.staticFields["ACTION_SEND"] = {T::String,
                                        [] { return constant("android.intent.action.SEND"); }};
  intent.staticFields["ACTION_VIEW"] = {T::String,
                                        [] { return constant("android.intent.action.VIEW"); }};
  intent.staticFields["EXTRA_SUBJECT"] = {T::String,
                                          [] { return constant("android.intent.extra.SUBJECT"); }};
  intent.staticFields["EXTRA_TEXT"] = {T::String,
                                       [] { return constant("android.intent.extra.TEXT"); }};
  intent.staticFields["EXTRA_STREAM"] = {T::String,
                                         [] { return constant("android.intent.extra.STREAM"); }};
  intent.constructors.push_back({{}, [](const Args&) -> JavaObjectRef {
                                   return std::make_shared<IntentObject>(StartedIntent{});
                                 }});
  // Intent(action, uri). A second argument that is no URI object raises no error and leaves the
  // data empty.
  intent.constructors.push_back(
      {{T::String, T::Object}, [](const Args& a) -> JavaObjectRef {
         StartedIntent s{.action = str(a[0])};
         const auto* o = std::get_if<JavaObjectRef>(&a[1]);
         if (auto* uri = o ? dynamic_cast<const IntentObject::UriObject*>(o->get()) : nullptr) {
           s.data = uri->text;
         }
         return std::make_shared<IntentObject>(std::move(s));
       }});
  intent.staticMethods.add(
      "createChooser", {{T::Object, T::String}, T::Object, [](const Args& a) -> JavaValue {
                          StartedIntent chooser{.action = "android.intent.action.CHOOSER"};
                          chooser.extras["android.intent.extra.TITLE"] = str(a[1]);
                          // Copies the wrapped intent, so later changes to it do not reach the
                          // chooser. A first argument that is not an intent throws here.
                          chooser.inner.push_back(stateOf(a[0]));
                          return JavaObjectRef(std::make_shared<IntentObject>(std::move(chooser)));
                        }});
  classes.push_back(std::move(intent));

  JavaClassDef uri{.name = kUriClass};
  uri.staticMethods.add(
      "parse", {{T::String}, T::Object, [](const Args& a) -> JavaValue {
                  return JavaObjectRef(std::make_shared<IntentObject::UriObject>(str(a[0])));
                }});
  classes.push_back(std::move(uri));
  return classes;
}

JavaObjectRef currentActivity() {
  return JavaClass(kActivityClass).getStatic<JavaObjectRef>("currentActivity");
}

std::vector<StartedIntent> startedIntents() {
  // The copy is made before the lock is released, so the caller can walk it while other threads
  // start more intents.
  std::lock_guard lock(started().mutex);
  return started().intents;
}

}  // namespace platform::android
