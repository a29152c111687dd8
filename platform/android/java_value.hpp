#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::android {

class JavaObject;
using JavaObjectRef = std::shared_ptr<JavaObject>;

// The Java types the interop passes across: void results, the primitives the helper library
// uses, strings and objects.
enum class JavaType { Void, Boolean, Int, Long, Float, String, Object };

// One Java value: null, a primitive, a string or an object. A null string and a null object
// are both the empty alternative, as in Java.
using JavaValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string, JavaObjectRef>;

// The type a value has when passed as an argument; null is an Object.
JavaType typeOf(const JavaValue& value);
// Whether a value can be passed where `type` is declared (null goes where a String or an
// Object does).
bool fits(const JavaValue& value, JavaType type);
// The type's letter in a method descriptor: Z, I, J, F, V, Ljava/lang/String;, Ljava/lang/Object;
std::string descriptorOf(JavaType type);
// "(ZI)V" for (boolean, int) returning void.
std::string descriptorOf(const std::vector<JavaType>& params, JavaType result);
// A value as a call record shows it: true, 42, 7L, 1.5, "text", null, <rodove.x.Y>.
std::string describe(const JavaValue& value);

// Turns C++ values into Java ones for a call.
inline JavaValue toJava(bool v) {
  return v;
}
inline JavaValue toJava(int v) {
  return v;
}
inline JavaValue toJava(std::int64_t v) {
  return v;
}
inline JavaValue toJava(float v) {
  return v;
}
inline JavaValue toJava(std::string v) {
  return v;
}
inline JavaValue toJava(const char* v) {
  return v ? JavaValue(std::string(v)) : JavaValue();
}
inline JavaValue toJava(const std::optional<std::string>& v) {
  return v ? JavaValue(*v) : JavaValue();
}
inline JavaValue toJava(JavaObjectRef v) {
  return v ? JavaValue(std::move(v)) : JavaValue();
}
inline JavaValue toJava(JavaValue v) {
  return v;
}

}  // namespace platform::android
