#include "engine/core/message_bus.hpp"

#include <mutex>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace engine {
namespace {

struct Message {
  std::string object;
  std::string method;
  std::string argument;
};

struct Queue {
  std::mutex mutex;
  // Vectors, here and in deliver(): an empty one allocates nothing, so a frame without
  // messages costs no allocation (an empty deque allocates).
  std::vector<Message> messages;  // guarded by mutex
};

Queue& queue() {
  static Queue q;
  return q;
}

}  // namespace

void MessageBus::send(std::string objectName, std::string method, std::string argument) {
  std::lock_guard lock(queue().mutex);
  queue().messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

std::size_t MessageBus::pending() {
  std::lock_guard lock(queue().mutex);
  return queue().messages.size();
}

void MessageBus::deliver(Scene& scene) {
  std::vector<Message> batch;
  {
    std::lock_guard lock(queue().mutex);
    batch.swap(queue().messages);
  }
  for (Message& m : batch) {
    GameObject* target = scene.find(m.object);
    if (!target) {
      logWarning("message " + m.method + " to unknown object '" + m.object + "' dropped");
      continue;
    }
    const GameObject::MessageHandler* handler = target->messageHandler(m.method);
    if (!handler || !*handler) {
      logWarning("message " + m.method + " to '" + m.object + "' has no handler; dropped");
      continue;
    }
    // Copied: the handler may replace itself.
    GameObject::MessageHandler call = *handler;
    call(m.argument);
  }
}

void MessageBus::clear() {
  std::lock_guard lock(queue().mutex);
  queue().messages.clear();
}

}  // namespace engine
