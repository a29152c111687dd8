/*
 * Holds the native price-floor text for the whole process and empties it on a statics reset.
 */
#include "sdk/ads/networks/admob/ads_admob.hpp"

#include "engine/core/statics.hpp"

namespace rodove::sdk {

std::string AdsAdmob::stepFloorECPMNative;

namespace {
const bool kResetRegistered =
    engine::Statics::onReset([] { AdsAdmob::stepFloorECPMNative.clear(); });
}  // namespace

}  // namespace rodove::sdk
