#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/statics.hpp"
#include "platform/android/java_object.hpp"
#include "platform/android/simulated_ad_network.hpp"

namespace platform::android {

// One command as a plugin took it: the Java method, its descriptor ("(Ljava/lang/String;)V")
// and its arguments as the call record shows them (see describe()).
struct PluginCall {
  std::string method;
  std::string descriptor;
  std::vector<std::string> args;
};

// What the maker's simulated ad plugins share: a Java object built with (activity, listener)
// that records every command, answers through its SimulatedAdNetwork on a thread of its own,
// never inside the command, and shows a loaded interstitial or rewarded ad as a TestAdScreen
// over the game. In a window the test ad closes when its close button is pressed, not by the
// script.
//
// The plugin keeps its listener, as Java does; an owner that keeps the plugin must let go of
// it to end the pair. Dropping the plugin stops its thread and drops what was not sent yet.
class SimulatedPlugin : public JavaObject, public std::enable_shared_from_this<SimulatedPlugin> {
 public:
  // The error texts of the failure callbacks.
  static constexpr const char* kNoFill = "No fill.";
  static constexpr const char* kShowFailed = "The ad could not be shown.";

  ~SimulatedPlugin() override;

  // The network type id whose profile entry scripts it.
  int type() const { return network_.type(); }
  // Every command taken, oldest first, or those of one method. Any thread.
  std::vector<PluginCall> calls() const;
  std::vector<PluginCall> calls(const std::string& method) const;
  // The network behind it; its script is read at each command. Main thread.
  SimulatedAdNetwork& network() { return network_; }
  // Calls the listener's `callback` with `args` on the plugin's thread, as the plugin reports.
  // Any thread but the plugin's.
  void callBack(std::string callback, std::vector<JavaValue> args = {});

 protected:
  using Format = SimulatedAdNetwork::Format;

  SimulatedPlugin(std::string className, JavaObjectRef listener, int type, AdNetworkScript script);

  // The device profile's "adNetworks" entry for `type`, else the plugin's test ad.
  static AdNetworkScript profileScript(int type);

  // Defines `method`, recording each call before `body` runs.
  void command(const std::string& method, std::vector<JavaType> params, JavaType result,
               std::function<JavaValue(const std::vector<JavaValue>&)> body);
  // Calls the listener now; the plugin's thread.
  void tell(const std::string& callback, std::vector<JavaValue> args = {});
  // Loads `format` for `adsId`, answering `on` + "Loaded" or `on` + "LoadFail".
  void load(Format format, const std::string& on, const std::string& adsId);
  // Shows the loaded interstitial or rewarded ad: `on` + "Showed" and `impression`, the paid
  // value, the reward and `on` + "Dismissed", or `on` + "FailedToShow"; the test ad names
  // `networkName`. False when nothing is loaded or the script refuses.
  bool showFullScreen(Format format, const std::string& on, const std::string& impression,
                      const std::string& networkName);

  // The ad unit of the last load per format, for the test ad's text. Main thread.
  std::string unitIds_[5];

 private:
  JavaObjectRef listener_;
  mutable std::mutex mutex_;
  std::vector<PluginCall> calls_;  // guarded by mutex_
  bool closesByButton_ = false;
  // Last: its thread stops first, so no callback outlives the rest.
  SimulatedAdNetwork network_;
};

// The plugin objects of one class that are alive, oldest first; forgotten when the engine
// resets its statics. Any thread.
template <class T>
class PluginRegistry {
 public:
  static void add(const std::shared_ptr<T>& plugin) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.plugins, [](const auto& p) { return p.expired(); });
    s.plugins.push_back(plugin);
  }
  static std::vector<std::shared_ptr<T>> alive() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<std::shared_ptr<T>> found;
    for (const auto& weak : s.plugins) {
      if (auto plugin = weak.lock()) found.push_back(std::move(plugin));
    }
    return found;
  }

 private:
  struct State {
    std::mutex mutex;
    std::vector<std::weak_ptr<T>> plugins;  // guarded by mutex
  };
  static State& state() {
    static State s;
    static const bool registered = engine::Statics::onReset([] {
      std::lock_guard lock(s.mutex);
      s.plugins.clear();
    });
    (void)registered;
    return s;
  }
};

}  // namespace platform::android
