#include "platform/gadsme/gadsme_placement.hpp"

#include <chrono>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/simulated_ad_image.hpp"
#include "platform/gadsme/gadsme_sdk.hpp"

namespace platform::gadsme {
namespace {

int& lastId() {
  static int id = 0;
  static const bool registered = engine::Statics::onReset([] { id = 0; });
  (void)registered;
  return id;
}

}  // namespace

GadsmePlacement::GadsmePlacement()
    : GadsmePlacement(android::DeviceProfile::current().placementAd("gadsme")) {}

GadsmePlacement::GadsmePlacement(android::PlacementAdScript script)
    : script_(script), id_("gadsme-placement-" + std::to_string(++lastId())) {}

GadsmePlacement::~GadsmePlacement() = default;

void GadsmePlacement::onEnable() {
  onEnableChange.raise(true);
  if (requested_ || !script_.fills) return;
  requested_ = true;
  answers_.later(std::chrono::milliseconds(script_.latencyMs), [this] {
    content_ =
        android::simulatedAdImage(engine::Color::hex(0x1F6FB2), engine::Color::hex(0xF2A93B));
    onRenderChange.raise(true);
    onContentLoaded.raise();
  });
}

void GadsmePlacement::onDisable() {
  onEnableChange.raise(false);
}

void GadsmePlacement::click() {
  GadsmeSdk::countClick();
  onInteract.raise();
  engine::logDebug("gadsme: " + id_ + " clicked");
}

}  // namespace platform::gadsme
