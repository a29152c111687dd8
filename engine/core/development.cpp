/*
 * Keeps the development switch in one function-local flag that starts at the build's value.
 */
#include "engine/core/development.hpp"

#include "engine/core/statics.hpp"

namespace engine {
namespace {

#ifdef DUNVALE_DEV
constexpr bool kBuiltForDevelopment = true;
#else
constexpr bool kBuiltForDevelopment = false;
#endif

bool& state() {
  static bool on = kBuiltForDevelopment;
  // Registered once, at the first use of the switch; before that there is no changed value to put
  // back.
  static const bool registered = Statics::onReset([] { on = kBuiltForDevelopment; });
  (void)registered;
  return on;
}

}  // namespace

bool Development::enabled() {
  return state();
}

void Development::setEnabled(bool on) {
  state() = on;
}

bool Development::builtForDevelopment() {
  return kBuiltForDevelopment;
}

}  // namespace engine
