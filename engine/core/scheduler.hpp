#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Component;
class GameObject;

// Runs the deferred steps (routines) and delayed calls of the components. Main thread.
class Scheduler {
 public:
  RoutineId start(Component& owner, Routine routine);
  // A routine awaited by the routine `outer`, owned by the same component.
  RoutineId startChild(Routine::Handle outer, Routine::Handle child);
  void stop(RoutineId id);
  void stopAll(const Component& owner);
  // Ends everything owned by components of this object (deactivation, destruction).
  void stopAllOf(const GameObject& object);
  bool running(RoutineId id) const;
  std::size_t routineCount() const;

  void invoke(Component& owner, const std::string& name, double seconds,
              std::function<void()> call);
  void cancelInvoke(const Component& owner, const std::string& name);
  void cancelAllInvokes(const Component& owner);
  bool isInvoking(const Component& owner, const std::string& name) const;

  // Frame phases: resumes what is due (after the updates), then the end-of-frame waits.
  void runDue(double scaledTime, double realTime, long frame);
  void runEndOfFrame();

  void clear();

 private:
  struct Entry {
    RoutineId id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    long suspendedFrame = 0;
    bool dead = false;
  };
  struct Delayed {
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    std::string name;
    double due = 0.0;
    std::function<void()> call;
    bool dead = false;
  };

  RoutineId startEntry(Component& owner, Routine::Handle handle);
  Entry* find(RoutineId id);
  const Entry* find(RoutineId id) const;
  // Runs the routine up to its next wait; ends it when it finished or was stopped meanwhile.
  void resume(RoutineId id);
  bool isDue(const Entry& e, double scaledTime, double realTime, long frame) const;
  void kill(Entry& e);
  void compact();

  std::vector<Entry> entries_;
  std::vector<Delayed> delayed_;
  RoutineId lastId_ = 0;
  std::vector<RoutineId> running_;  // the routines resumed and not yet suspended, innermost last
  int passDepth_ = 0;
};

}  // namespace engine
