/*
 * Keeps the simulated classes in one registry under a mutex and carries out static calls, static
 * field reads and construction on a class found there. Every lookup or definition first makes sure
 * the device's classes are installed. The lock covers only the registry: a JavaClass holds its
 * definition by shared pointer, so bodies run without the lock and may look up classes themselves.
 */
#include "platform/android/java_runtime.hpp"

#include <map>
#include <mutex>

#include "engine/core/statics.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/simulated_device.hpp"

namespace platform::android {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const JavaClassDef>> classes;  // guarded by mutex
  bool deviceInstalled = false;                                        // guarded by mutex
};

Registry& registry() {
  static Registry r;
  // Registered once, on first use. After a reset the next access installs the device classes
  // again, while a JavaClass made earlier keeps the definition it holds.
  static const bool registered = engine::Statics::onReset([] {
    std::lock_guard lock(r.mutex);
    r.classes.clear();
    r.deviceInstalled = false;
  });
  (void)registered;
  return r;
}

// The phone's own classes come first, so a test's definition may replace one of them.
// Called with the lock held; building the definitions touches nothing of the registry.
void ensureDevice(Registry& r) {
  if (r.deviceInstalled) return;
  r.deviceInstalled = true;
  for (JavaClassDef& def : simulatedDeviceClasses()) {
    auto shared = std::make_shared<const JavaClassDef>(std::move(def));
    // Does not overwrite: of two device classes with one name, the first in the list stays.
    r.classes.emplace(shared->name, std::move(shared));
  }
}

}  // namespace

void JavaRuntime::defineClass(JavaClassDef def) {
  Registry& r = registry();
  auto shared = std::make_shared<const JavaClassDef>(std::move(def));
  std::lock_guard lock(r.mutex);
  ensureDevice(r);
  // Replaces the registry's pointer only; the old definition lives on while a JavaClass still
  // refers to it.
  r.classes[shared->name] = std::move(shared);
}

std::shared_ptr<const JavaClassDef> JavaRuntime::findClass(const std::string& name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  ensureDevice(r);
  auto it = r.classes.find(name);
  if (it == r.classes.end()) throw JavaException("java.lang.ClassNotFoundException", name);
  return it->second;
}

JavaValue JavaClass::invokeStatic(const std::string& method, const std::vector<JavaValue>& args,
                                  JavaType result) const {
  const JavaMethod& m = def_->staticMethods.find(def_->name, method, args, result, true);
  return m.body(args);
}

JavaValue JavaClass::readStatic(const std::string& field, JavaType type) const {
  auto it = def_->staticFields.find(field);
  // The type must match exactly: an Int field read as Long counts as missing.
  if (it == def_->staticFields.end() || it->second.type != type) {
    throw JavaException("java.lang.NoSuchFieldError", "no static field " + def_->name + "." +
                                                          field + " of type " + descriptorOf(type));
  }
  return it->second.read();
}

JavaObjectRef JavaClass::construct(const std::vector<JavaValue>& args) const {
  // Constructors are tried in the order listed and the first that fits builds the object, so a
  // null argument may settle on an earlier String or Object overload.
  for (const JavaConstructor& c : def_->constructors) {
    if (c.params.size() != args.size()) continue;
    bool match = true;
    for (std::size_t i = 0; i < args.size() && match; ++i) match = fits(args[i], c.params[i]);
    if (match) return c.body(args);
  }
  std::vector<JavaType> asked;
  for (const JavaValue& a : args) asked.push_back(typeOf(a));
  throw JavaException("java.lang.NoSuchMethodError", "no constructor " + def_->name + ".<init>" +
                                                         descriptorOf(asked, JavaType::Void));
}

}  // namespace platform::android
