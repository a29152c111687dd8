/*
 * Methods are kept by name, and a call is resolved by comparing its argument values and result
 * type with each overload of that name. The first one that fits in the order of adding wins, so
 * null passed to f(String) and f(Object) with the same result picks whichever was added first.
 */
#include "platform/android/java_method.hpp"

#include "platform/android/java_exception.hpp"

namespace platform::android {

void JavaMethodTable::add(std::string name, JavaMethod method) {
  methods_.emplace(std::move(name), std::move(method));
}

const JavaMethod& JavaMethodTable::find(const std::string& owner, const std::string& name,
                                        const std::vector<JavaValue>& args, JavaType result,
                                        bool isStatic) const {
  auto [first, last] = methods_.equal_range(name);
  for (auto it = first; it != last; ++it) {
    const JavaMethod& m = it->second;
    if (m.result != result || m.params.size() != args.size()) continue;
    bool match = true;
    for (std::size_t i = 0; i < args.size() && match; ++i) match = fits(args[i], m.params[i]);
    if (match) return m;
  }
  // A null argument has no type of its own and shows here as Object, even where a String was
  // meant.
  std::vector<JavaType> asked;
  asked.reserve(args.size());
  for (const JavaValue& a : args) asked.push_back(typeOf(a));
  throw JavaException("java.lang.NoSuchMethodError",
                      std::string(isStatic ? "no static method " : "no method ") + owner + "." +
                          name + descriptorOf(asked, result));
}

}  // namespace platform::android
