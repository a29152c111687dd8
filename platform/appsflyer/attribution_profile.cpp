/*
 * Holds the one attribution profile of the process, which starts from the defaults and returns to
 * them on a statics reset.
 */
#include "platform/appsflyer/attribution_profile.hpp"

#include <utility>

#include "engine/core/statics.hpp"

#ifndef DUNVALE_ATTRIBUTION_DEV_KEY
#define DUNVALE_ATTRIBUTION_DEV_KEY ""
#endif

namespace platform::appsflyer {
namespace {

// What the service reports for an install that no campaign brought.
constexpr const char* kOrganicInstall = R"({"af_status":"Organic","is_first_launch":"true"})";

AttributionProfile& slot() {
  static AttributionProfile profile = AttributionProfile::defaults();
  static const bool registered =
      engine::Statics::onReset([] { profile = AttributionProfile::defaults(); });
  (void)registered;
  return profile;
}

}  // namespace

AttributionProfile AttributionProfile::defaults() {
  AttributionProfile profile;
  profile.devKey = DUNVALE_ATTRIBUTION_DEV_KEY;
  profile.conversionData = kOrganicInstall;
  return profile;
}

const AttributionProfile& AttributionProfile::current() {
  return slot();
}

void AttributionProfile::set(AttributionProfile profile) {
  // Assigns into the same object, so a reference obtained from current() stays valid and shows the
  // new values. Fields left unset in the argument are replaced too, not merged.
  slot() = std::move(profile);
}

}  // namespace platform::appsflyer
