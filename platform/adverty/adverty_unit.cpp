#include "platform/adverty/adverty_unit.hpp"

#include <chrono>

#include "platform/adverty/adverty_sdk.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/simulated_ad_image.hpp"

namespace platform::adverty {

AdvertyUnit::AdvertyUnit()
    : AdvertyUnit(android::DeviceProfile::current().placementAd("adverty")) {}

AdvertyUnit::AdvertyUnit(android::PlacementAdScript script) : script_(script) {}

AdvertyUnit::~AdvertyUnit() = default;

void AdvertyUnit::onEnable() {
  if (requested_ || !script_.fills) return;
  requested_ = true;
  answers_.later(std::chrono::milliseconds(script_.latencyMs), [this] {
    content_ =
        android::simulatedAdImage(engine::Color::hex(0x7A2E8E), engine::Color::hex(0x3BD1C4));
    AdvertySdk::unitActivated().raise(*this);
    AdvertySdk::adDelivered().raise(*this);
  });
}

void AdvertyUnit::onDisable() {
  if (activated()) AdvertySdk::unitDeactivated().raise(*this);
}

}  // namespace platform::adverty
