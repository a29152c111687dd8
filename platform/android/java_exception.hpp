#pragma once

#include <stdexcept>
#include <string>

namespace platform::android {

// A Java exception as it reaches native code through the interop: the Java class of the
// exception and its message. A missing class is "java.lang.ClassNotFoundException", a method
// that does not exist with the called signature "java.lang.NoSuchMethodError", a field
// "java.lang.NoSuchFieldError"; whatever a library method throws keeps its own class.
class JavaException : public std::runtime_error {
 public:
  JavaException(std::string javaClass, std::string message)
      : std::runtime_error(javaClass + ": " + message),
        javaClass_(std::move(javaClass)),
        message_(std::move(message)) {}

  const std::string& javaClass() const { return javaClass_; }
  const std::string& message() const { return message_; }

 private:
  std::string javaClass_;
  std::string message_;
};

}  // namespace platform::android
