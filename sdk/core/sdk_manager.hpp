#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "sdk/core/analytics/media_source_type.hpp"

namespace rodove::sdk {

// The SDK's start-up object. Only the attribution fields the analytics layer writes are here
// so far; the launch bookkeeping, the splash and the first-open ad join with start-up.
class SDKManager final : public engine::Component {
 public:
  // The registered instance, or null when none exists. Main thread.
  static SDKManager* Instance();

  MediaSourceType mediaType = MediaSourceType::UnKnown;
  std::string mediaCampain;

 protected:
  // The first one created registers itself.
  void awake() override;
  void onDestroy() override;
};

}  // namespace rodove::sdk
