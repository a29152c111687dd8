#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/android/java_method.hpp"
#include "platform/android/java_value.hpp"

namespace platform::android {

// A static field of a simulated class: its type and how to read it (read at each access, so a
// field may follow the device profile).
struct JavaField {
  JavaType type = JavaType::Object;
  std::function<JavaValue()> read;
};

// A constructor: its parameters and the body that builds the object.
struct JavaConstructor {
  std::vector<JavaType> params;
  std::function<JavaObjectRef(const std::vector<JavaValue>& args)> body;
};

// What the runtime knows of one simulated Java class.
struct JavaClassDef {
  std::string name;
  JavaMethodTable staticMethods{};
  std::map<std::string, JavaField> staticFields{};
  std::vector<JavaConstructor> constructors{};
};

}  // namespace platform::android
