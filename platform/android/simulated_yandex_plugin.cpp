#include "platform/android/simulated_yandex_plugin.hpp"

#include "platform/android/ad_network_script.hpp"

namespace platform::android {

JavaClassDef SimulatedYandexPlugin::classDef() {
  JavaClassDef def{.name = kClassName};
  def.constructors.push_back(
      {{JavaType::Object, JavaType::Object}, [](const std::vector<JavaValue>& a) -> JavaObjectRef {
         const auto* listener = std::get_if<JavaObjectRef>(&a[1]);
         auto plugin = std::make_shared<SimulatedYandexPlugin>(listener ? *listener : nullptr);
         PluginRegistry<SimulatedYandexPlugin>::add(plugin);
         return plugin;
       }});
  return def;
}

std::vector<std::shared_ptr<SimulatedYandexPlugin>> SimulatedYandexPlugin::instances() {
  return PluginRegistry<SimulatedYandexPlugin>::alive();
}

SimulatedYandexPlugin::SimulatedYandexPlugin(JavaObjectRef listener)
    : SimulatedMyTargetPlugin({kClassName, kYandexType, "Yandex"}, std::move(listener)) {}

}  // namespace platform::android
