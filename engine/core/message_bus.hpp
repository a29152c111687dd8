#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Scene;

// Messages to a scene object by name and a method by name with one string, the way native
// code answers. Any thread may send; delivery is on the main thread at the start of the next
// frame, to the handler the object registered for that method (GameObject::setMessageHandler).
// A message to an unknown object, or to a method with no handler, is dropped with a log line.
class MessageBus {
 public:
  static void send(std::string objectName, std::string method, std::string argument);
  static std::size_t pending();
  // Main thread.
  static void deliver(Scene& scene);
  static void clear();
};

}  // namespace engine
