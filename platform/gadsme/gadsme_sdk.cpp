#include "platform/gadsme/gadsme_sdk.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

namespace platform::gadsme {
namespace {

GadsmeSdk::Recorded& state() {
  static GadsmeSdk::Recorded s;
  static const bool registered = engine::Statics::onReset([] { s = GadsmeSdk::Recorded{}; });
  (void)registered;
  return s;
}

}  // namespace

void GadsmeSdk::Init() {
  state().initialized = true;
  engine::logDebug("gadsme: initialised");
}

bool GadsmeSdk::isInitialized() {
  return state().initialized;
}

void GadsmeSdk::setCamera(engine::Camera* camera) {
  state().camera = camera;
}

void GadsmeSdk::setConsent(const std::string& consent) {
  state().consent = consent;
  engine::logDebug(fmt::format("gadsme: consent string of {} characters", consent.size()));
}

void GadsmeSdk::setSetting(const std::string& name, bool value) {
  state().settings[name] = value;
}

void GadsmeSdk::countClick() {
  ++state().clicks;
}

GadsmeSdk::Recorded GadsmeSdk::recorded() {
  return state();
}

}  // namespace platform::gadsme
