#include "sdk/core/sdk_manager.hpp"

#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Slot = RegisteredInstance<SDKManager>;

}  // namespace

SDKManager* SDKManager::Instance() {
  return Slot::get();
}

void SDKManager::awake() {
  Slot::claim(this);
}

void SDKManager::onDestroy() {
  Slot::release(this);
}

void SDKManager::hideWaitPopup() {}

}  // namespace rodove::sdk
