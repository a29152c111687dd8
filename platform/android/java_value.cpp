/*
 * Maps the alternatives of JavaValue to Java types, and types to the descriptors used in lookup
 * errors. Matching is exact, with no widening between primitives, so callers must pass the C++
 * type that the Java signature declares.
 */
#include "platform/android/java_value.hpp"

#include <fmt/format.h>

#include "platform/android/java_object.hpp"

namespace platform::android {

JavaType typeOf(const JavaValue& value) {
  // The cases are positions in the JavaValue variant, so reordering its alternatives means
  // changing them too. Null (0) and object references (6) both take the default.
  switch (value.index()) {
    case 1:
      return JavaType::Boolean;
    case 2:
      return JavaType::Int;
    case 3:
      return JavaType::Long;
    case 4:
      return JavaType::Float;
    case 5:
      return JavaType::String;
    default:
      return JavaType::Object;
  }
}

bool fits(const JavaValue& value, JavaType type) {
  // Null has to be handled before typeOf, which calls it an Object and would refuse it for a
  // String parameter.
  if (std::holds_alternative<std::monostate>(value)) {
    return type == JavaType::String || type == JavaType::Object;
  }
  return typeOf(value) == type;
}

std::string descriptorOf(JavaType type) {
  switch (type) {
    case JavaType::Void:
      return "V";
    case JavaType::Boolean:
      return "Z";
    case JavaType::Int:
      return "I";
    case JavaType::Long:
      return "J";
    case JavaType::Float:
      return "F";
    case JavaType::String:
      return "Ljava/lang/String;";
    case JavaType::Object:
      return "Ljava/lang/Object;";
  }
  // Reached only by a value outside the enum.
  return "?";
}

std::string descriptorOf(const std::vector<JavaType>& params, JavaType result) {
  std::string out = "(";
  for (JavaType p : params) out += descriptorOf(p);
  out += ")";
  out += descriptorOf(result);
  return out;
}

std::string describe(const JavaValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int v) const { return fmt::format("{}", v); }
    std::string operator()(std::int64_t v) const { return fmt::format("{}L", v); }
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    // Needs a non-null reference; toJava turns an empty JavaObjectRef into null before it gets
    // here.
    std::string operator()(const JavaObjectRef& v) const { return "<" + v->className() + ">"; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace platform::android
