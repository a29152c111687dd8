#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/android/java_value.hpp"

namespace platform::android {

// A Java String result: nullopt when Java returned null.
using JavaString = std::optional<std::string>;

// The Java type a native result type stands for: void, bool, int, std::int64_t, float,
// JavaString or JavaObjectRef.
template <class R>
constexpr JavaType javaTypeOf() {
  if constexpr (std::is_void_v<R>)
    return JavaType::Void;
  else if constexpr (std::is_same_v<R, bool>)
    return JavaType::Boolean;
  else if constexpr (std::is_same_v<R, int>)
    return JavaType::Int;
  else if constexpr (std::is_same_v<R, std::int64_t>)
    return JavaType::Long;
  else if constexpr (std::is_same_v<R, float>)
    return JavaType::Float;
  else if constexpr (std::is_same_v<R, JavaString>)
    return JavaType::String;
  else if constexpr (std::is_same_v<R, JavaObjectRef>)
    return JavaType::Object;
  else
    static_assert(sizeof(R) == 0, "not a Java result type");
}

// A value the method lookup already checked against R's Java type.
template <class R>
R fromJava(JavaValue value) {
  if constexpr (std::is_void_v<R>) {
    (void)value;
  } else if constexpr (std::is_same_v<R, JavaString>) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return std::nullopt;
  } else if constexpr (std::is_same_v<R, JavaObjectRef>) {
    if (auto* o = std::get_if<JavaObjectRef>(&value)) return *o;
    return nullptr;
  } else {
    if (auto* v = std::get_if<R>(&value)) return *v;
    return R{};
  }
}

}  // namespace platform::android
