#include "platform/firebase/stand_in_settings.hpp"

#include <random>
#include <utility>

#include "engine/core/statics.hpp"

namespace platform::firebase {
namespace {

// Gives 40 hexadecimal digits, one draw for each.
std::string madeUpToken() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device source;
  std::string token;
  for (int i = 0; i < 40; ++i) token += kDigits[source() % 16];
  return token;
}

// The token is drawn when the defaults are built, so repeated reads see the same one until a reset
// or set replaces it.
StandInSettings& slot() {
  static StandInSettings settings = StandInSettings::defaults();
  static const bool registered =
      engine::Statics::onReset([] { settings = StandInSettings::defaults(); });
  (void)registered;
  return settings;
}

}  // namespace

const char* nameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "UnavailableOther";
}

StandInSettings StandInSettings::defaults() {
  StandInSettings settings;
  settings.messagingToken = madeUpToken();
  return settings;
}

const StandInSettings& StandInSettings::current() {
  return slot();
}

// Replaces each field, so start from defaults() to keep a token; a plainly constructed value has
// none.
void StandInSettings::set(StandInSettings settings) {
  slot() = std::move(settings);
}

}  // namespace platform::firebase
