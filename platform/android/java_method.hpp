#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/android/java_value.hpp"

namespace platform::android {

// A method of a simulated Java class or object: what it declares and what it does. The body
// gets arguments that fit the declared parameters and returns a value of the declared result
// (null for void). It may throw JavaException, which reaches the caller as it is.
struct JavaMethod {
  std::vector<JavaType> params;
  JavaType result = JavaType::Void;
  std::function<JavaValue(const std::vector<JavaValue>& args)> body;
};

// The methods of one class or object by name, overloads told apart by their parameters and
// result, as Java looks them up by signature. Filled once, then only read (any thread).
class JavaMethodTable {
 public:
  void add(std::string name, JavaMethod method);
  // The method `name` that takes `args` and returns `result`. Throws
  // "java.lang.NoSuchMethodError" naming the owner and the signature asked for.
  const JavaMethod& find(const std::string& owner, const std::string& name,
                         const std::vector<JavaValue>& args, JavaType result, bool isStatic) const;

 private:
  std::multimap<std::string, JavaMethod> methods_;
};

}  // namespace platform::android
