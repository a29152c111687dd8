#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "platform/android/placement_ad_script.hpp"
#include "platform/android/placement_answers.hpp"

namespace engine {
class Image;
}

namespace platform::gadsme {

// The stand-in of one billboard SDK placement, on the face it fills. Enabled, it asks for
// its content, which loads after the device profile's latency ("adNetworks" -> "gadsme"), or
// never; its events are raised on the main thread. Main thread.
class GadsmePlacement : public engine::Component {
 public:
  GadsmePlacement();
  explicit GadsmePlacement(android::PlacementAdScript script);
  ~GadsmePlacement() override;

  // For the log.
  const std::string& placementId() const { return id_; }
  // What the face shows before its content is there, and whether it shows it.
  std::shared_ptr<const engine::Image> fallbackTexture;
  bool showWhileLoading = true;

  engine::Event<bool> onRenderChange;
  engine::Event<> onInteract;
  engine::Event<bool> onEnableChange;
  engine::Event<> onContentFailed;
  engine::Event<> onContentLoaded;

  bool contentLoaded() const { return content_ != nullptr; }
  // The ad's picture once loaded, else null.
  std::shared_ptr<const engine::Image> content() const { return content_; }
  // The user clicked the placement.
  void click();

 protected:
  // Asks for content the first time; later enables only report.
  void onEnable() override;
  void onDisable() override;

 private:
  android::PlacementAdScript script_;
  std::string id_;
  std::shared_ptr<const engine::Image> content_;
  bool requested_ = false;
  // Last: its thread goes first.
  android::PlacementAnswers answers_;
};

}  // namespace platform::gadsme
