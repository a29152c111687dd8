#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "platform/android/java_convert.hpp"
#include "platform/android/java_object.hpp"
#include "sdk/ads/ads_process_cb.hpp"

namespace rodove::sdk {

// What every native plugin's bridge and proxy share. A bridge has the static events of its
// plugin's callbacks (NoArgs, ErrText and PaidValues), the table of them (callbacks(): the
// listener method, the receiver, the event), the receivers (receive) and its single instance
// (withInstance); its proxy defines the listener from that table.

// Queues the raise of `event` with `values` as they are now, unless nothing listens or there
// is no queue to run it (logged with `bridgeName`). Any thread.
template <class... A, class... V>
void queuePluginRaise(const char* bridgeName, engine::SyncEvent<A...>& event, V&&... values) {
  if (event.empty()) return;
  if (!AdsProcessCB::Exists()) {
    engine::logWarning(std::string("mysdk: ") + bridgeName +
                       " callback dropped: the ads callback queue does not exist");
    return;
  }
  AdsProcessCB::Enqueue([&event, args = std::make_tuple(std::decay_t<V>(values)...)] {
    std::apply([&event](const auto&... a) { event.raise(a...); }, args);
  });
}

// Defines on `proxy` one listener method per callback of Bridge::callbacks(); the plugin calls
// them on its own thread, and each hands its arguments to the receiver of Bridge's single
// instance, or drops them when there is none.
template <class Bridge>
void defineBridgeListener(platform::android::JavaObject& proxy) {
  using platform::android::fromJava;
  using platform::android::JavaString;
  using platform::android::JavaType;
  using platform::android::JavaValue;
  for (const auto& callback : Bridge::callbacks()) {
    std::visit(
        [&proxy, &callback](auto* event) {
          using Event = std::remove_pointer_t<decltype(event)>;
          if constexpr (std::is_same_v<Event, typename Bridge::NoArgs>) {
            proxy.define(callback.listenerMethod,
                         {{}, JavaType::Void, [event](const auto&) {
                            Bridge::withInstance([event](Bridge& b) { b.receive(*event); });
                            return JavaValue();
                          }});
          } else if constexpr (std::is_same_v<Event, typename Bridge::ErrText>) {
            proxy.define(
                callback.listenerMethod,
                {{JavaType::String}, JavaType::Void, [event](const auto& args) {
                   const std::string err = fromJava<JavaString>(args[0]).value_or("");
                   Bridge::withInstance([event, &err](Bridge& b) { b.receive(*event, err); });
                   return JavaValue();
                 }});
          } else {
            proxy.define(callback.listenerMethod,
                         {{JavaType::Int, JavaType::String, JavaType::Long},
                          JavaType::Void,
                          [event](const auto& args) {
                            const int precision = fromJava<int>(args[0]);
                            const std::string currency = fromJava<JavaString>(args[1]).value_or("");
                            const std::int64_t micros = fromJava<std::int64_t>(args[2]);
                            Bridge::withInstance(
                                [&](Bridge& b) { b.receive(*event, precision, currency, micros); });
                            return JavaValue();
                          }});
          }
        },
        callback.event);
  }
}

// Runs one command of `plugin`; without the plugin object, or when the command throws a Java
// exception, logs "mysdk: ex=" with it and the method and runs `failed` (when given) with its
// text. Returns the command's result, false after a failure. Main thread.
bool guardedPluginCommand(const platform::android::JavaObjectRef& plugin, const char* method,
                          const std::function<bool()>& command,
                          void (*failed)(const std::string& err));

// Reports the failed load (or show) a command stands for, as the plugin would: `Event` is the
// bridge's event of that failure.
template <class Bridge, auto Event>
void reportPluginFailure(const std::string& err) {
  Bridge::withInstance([&err](Bridge& bridge) { bridge.receive(*Event, err); });
}

}  // namespace rodove::sdk
