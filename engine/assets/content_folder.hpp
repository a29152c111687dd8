#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class ContentRecord;
class GameObject;
class Scene;
class Transform;

// Builds the object of one content file from its record; `name` is the file's stem.
using ContentBuilder = std::function<GameObject*(
    Scene& scene, Transform* parent, const std::string& name, const ContentRecord& record)>;

// Registers every "<folder>/<Name>.json" under the assets folder as the template
// "<prefix><Name>" (Resources::registerTemplate), built by `build` from the file's record
// (ContentRecord::load, read once per engine). An unreadable or empty folder is logged with
// `what` ("weapon"). Main thread.
void registerContentFolder(const std::string& folder, const std::string& prefix,
                           std::string_view what, ContentBuilder build);

}  // namespace engine
