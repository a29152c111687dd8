#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/android/java_convert.hpp"
#include "platform/android/java_method.hpp"
#include "platform/android/java_value.hpp"

namespace platform::android {

// A Java object as native code holds it: its class name and its instance methods. Simulated
// classes build their objects with the methods bound to the object's state. Releasing the
// last reference releases the object. Calls may come from any thread; the methods guard
// their own state.
class JavaObject {
 public:
  explicit JavaObject(std::string className) : className_(std::move(className)) {}
  virtual ~JavaObject() = default;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  const std::string& className() const { return className_; }

  // Calls the instance method `method` with the signature given by the arguments and R.
  // Throws JavaException for a missing method or whatever the method throws.
  template <class R = void, class... A>
  R call(const std::string& method, A&&... args) {
    return fromJava<R>(invoke(method, {toJava(std::forward<A>(args))...}, javaTypeOf<R>()));
  }
  JavaValue invoke(const std::string& method, const std::vector<JavaValue>& args, JavaType result);

  // Only while the object is being built.
  void define(std::string name, JavaMethod method) {
    methods_.add(std::move(name), std::move(method));
  }

 private:
  std::string className_;
  JavaMethodTable methods_;
};

// A native object that implements a Java interface: Java code calls the interface's methods
// on it, and the native side answers with the handlers it defined. Java calls it on Java's
// own threads, so the handlers must be safe to run on any thread.
class JavaProxy : public JavaObject {
 public:
  explicit JavaProxy(std::string interfaceName)
      : JavaObject("$Proxy:" + interfaceName), interfaceName_(std::move(interfaceName)) {}

  const std::string& interfaceName() const { return interfaceName_; }

 private:
  std::string interfaceName_;
};

}  // namespace platform::android
