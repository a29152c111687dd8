#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/android/java_class_def.hpp"
#include "platform/android/java_convert.hpp"
#include "platform/android/java_object.hpp"

namespace platform::android {

// The Java side of the simulated phone: the classes it knows by name. On first use it holds
// the Android classes the system calls and the maker's helper library (simulated_device.hpp);
// tests may define more. Any thread.
class JavaRuntime {
 public:
  // Adds a class, or replaces the one of the same name.
  static void defineClass(JavaClassDef def);
  // Throws "java.lang.ClassNotFoundException" when no class has the name.
  static std::shared_ptr<const JavaClassDef> findClass(const std::string& name);
};

// A reference to a Java class, looked up by its name when made. Release it by letting it go.
class JavaClass {
 public:
  // Throws "java.lang.ClassNotFoundException" for an unknown class.
  explicit JavaClass(const std::string& name) : def_(JavaRuntime::findClass(name)) {}

  const std::string& name() const { return def_->name; }

  // Calls the static method with the signature given by the arguments and R; throws
  // "java.lang.NoSuchMethodError" when there is none, or what the method throws.
  template <class R = void, class... A>
  R callStatic(const std::string& method, A&&... args) const {
    return fromJava<R>(invokeStatic(method, {toJava(std::forward<A>(args))...}, javaTypeOf<R>()));
  }
  JavaValue invokeStatic(const std::string& method, const std::vector<JavaValue>& args,
                         JavaType result) const;

  // Reads a static field of type R; throws "java.lang.NoSuchFieldError" when there is none
  // of that type.
  template <class R>
  R getStatic(const std::string& field) const {
    return fromJava<R>(readStatic(field, javaTypeOf<R>()));
  }
  JavaValue readStatic(const std::string& field, JavaType type) const;

  // Builds an object of this class with the constructor that takes the arguments; throws
  // "java.lang.NoSuchMethodError" when there is none.
  template <class... A>
  JavaObjectRef newObject(A&&... args) const {
    return construct({toJava(std::forward<A>(args))...});
  }
  JavaObjectRef construct(const std::vector<JavaValue>& args) const;

 private:
  std::shared_ptr<const JavaClassDef> def_;
};

}  // namespace platform::android
