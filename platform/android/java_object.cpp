/*
 * Resolves an instance call in the object's own method table, then runs the body on the calling
 * thread.
 */
#include "platform/android/java_object.hpp"

namespace platform::android {

JavaValue JavaObject::invoke(const std::string& method, const std::vector<JavaValue>& args,
                             JavaType result) {
  const JavaMethod& m = methods_.find(className_, method, args, result, false);
  return m.body(args);
}

}  // namespace platform::android
