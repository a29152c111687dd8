#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The bridge of the maker's own app-open ad plugin, which the game keeps but never drives: it
// holds no plugin, so an ad never loads or shows. Its callbacks raise its events at once, on
// the calling thread, for whoever listens. Main thread.
class MyAdsOpenBridge final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "MyAdsOpenBridge";
  // A path of this many characters or fewer names no ad.
  static constexpr std::size_t kShortestPath = 4;

  // The first bridge made; null before and after it.
  static MyAdsOpenBridge* Instance();
  // A bridge on an object of its own, kept across scene loads.
  static MyAdsOpenBridge& CreateInScene(engine::Scene& scene);

  static inline engine::Event<> onLoaded;
  static inline engine::Event<std::string> onLoadFail;
  static inline engine::Event<> onOpen;
  static inline engine::Event<> onClose;

  // Reports "Path not correct" for a missing or too short path; otherwise nothing.
  void load(const std::string& path, bool isCache);
  // False: there is no plugin to show.
  bool show(const std::string& path, int flagBtNo, int isFull);
  // Nothing: there is no plugin to drive.
  void loadAndShow(const std::string& path, bool isCache, int flagBtNo, int isFull);

  void CBLoaded();
  void CBLoadFail(const std::string& err);
  void CBOpen();
  void CBClose();

 protected:
  // When the engine makes the component: the first bridge becomes the instance, names its
  // object and takes the plugin's messages ("iOSCBLoaded" and the others); a later one stays
  // inert.
  void awake() override;
  void onDestroy() override;
};

}  // namespace rodove::sdk
