#include "engine/core/scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
// Waits that end on a time compare with a little slack, so ten steps of 0.1 s meet 1 s.
constexpr double kTimeSlack = 1e-7;
}  // namespace

Scheduler::Entry* Scheduler::find(RoutineId id) {
  for (Entry& e : entries_) {
    if (e.id == id && !e.dead) return &e;
  }
  return nullptr;
}

const Scheduler::Entry* Scheduler::find(RoutineId id) const {
  return const_cast<Scheduler*>(this)->find(id);
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
  if (!routine) return 0;
  if (!owner.gameObject().activeInHierarchy() || owner.isDestroyed()) {
    logWarning("routine not started: object '" + owner.gameObject().name() + "' is inactive");
    return 0;
  }
  return startEntry(owner, routine.release());
}

RoutineId Scheduler::startChild(Routine::Handle outer, Routine::Handle child) {
  Component* owner = nullptr;
  for (Entry& e : entries_) {
    if (e.handle == outer) owner = e.owner;
  }
  if (!owner) {
    child.destroy();
    return 0;
  }
  return startEntry(*owner, child);
}

RoutineId Scheduler::startEntry(Component& owner, Routine::Handle handle) {
  Entry e;
  e.id = ++lastId_;
  e.handle = handle;
  e.owner = &owner;
  e.ownerHandle = owner.handle();
  e.suspendedFrame = Time::frameCount();
  entries_.push_back(std::move(e));
  RoutineId id = lastId_;
  resume(id);
  return id;
}

void Scheduler::resume(RoutineId id) {
  Entry* e = find(id);
  if (!e) return;
  Routine::Handle h = e->handle;
  h.promise().wait = RoutineWait{};
  running_.push_back(id);
  h.resume();
  running_.pop_back();
  // The vector may have grown while it ran.
  e = find(id);
  if (!e) {
    // Stopped while it was running: its frame could not be freed then.
    h.destroy();
    return;
  }
  e->suspendedFrame = Time::frameCount();
  if (h.done()) kill(*e);
}

void Scheduler::kill(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  bool isRunning = std::find(running_.begin(), running_.end(), e.id) != running_.end();
  if (!isRunning && e.handle) e.handle.destroy();
  e.handle = {};
}

void Scheduler::stop(RoutineId id) {
  if (Entry* e = find(id)) kill(*e);
}

void Scheduler::stopAll(const Component& owner) {
  for (Entry& e : entries_) {
    if (e.owner == &owner) kill(e);
  }
}

void Scheduler::stopAllOf(const GameObject& object) {
  for (Entry& e : entries_) {
    if (!e.dead && &e.owner->gameObject() == &object) kill(e);
  }
  for (Delayed& d : delayed_) {
    if (!d.dead && &d.owner->gameObject() == &object) d.dead = true;
  }
}

bool Scheduler::running(RoutineId id) const {
  return find(id) != nullptr;
}

std::size_t Scheduler::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void Scheduler::invoke(Component& owner, const std::string& name, double seconds,
                       std::function<void()> call) {
  if (!owner.gameObject().activeInHierarchy() || owner.isDestroyed()) {
    logWarning("delayed call '" + name + "' not scheduled: object '" + owner.gameObject().name() +
               "' is inactive");
    return;
  }
  delayed_.push_back(
      Delayed{&owner, owner.handle(), name, Time::time() + seconds, std::move(call)});
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& name) {
  for (Delayed& d : delayed_) {
    if (d.owner == &owner && d.name == name) d.dead = true;
  }
}

void Scheduler::cancelAllInvokes(const Component& owner) {
  for (Delayed& d : delayed_) {
    if (d.owner == &owner) d.dead = true;
  }
}

bool Scheduler::isInvoking(const Component& owner, const std::string& name) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
    return !d.dead && d.owner == &owner && d.name == name;
  });
}

bool Scheduler::isDue(const Entry& e, double scaledTime, double realTime, long frame) const {
  if (e.suspendedFrame >= frame) return false;  // never twice in the frame it waited in
  const RoutineWait& w = e.handle.promise().wait;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::ScaledTime:
      return scaledTime + kTimeSlack >= w.until;
    case RoutineWait::Kind::RealTime:
      return realTime + kTimeSlack >= w.until;
    case RoutineWait::Kind::EndOfFrame:
      return false;
    case RoutineWait::Kind::Condition: {
      if (!w.condition) return true;
      // Called through a copy: the condition may end its own routine, which frees the frame
      // that holds the original.
      const std::function<bool()> condition = w.condition;
      return condition();
    }
    case RoutineWait::Kind::Child:
      return find(w.child) == nullptr;
  }
  return false;
}

void Scheduler::runDue(double scaledTime, double realTime, long frame) {
  ++passDepth_;
  // Routines started during the pass wait at least until the next frame, so a plain index
  // walk over the growing vector is enough.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].dead) continue;
    if (!entries_[i].ownerHandle.alive()) {
      kill(entries_[i]);
      continue;
    }
    if (isDue(entries_[i], scaledTime, realTime, frame)) resume(entries_[i].id);
  }
  // Calls scheduled by these calls wait for the next frame.
  const std::size_t delayedCount = delayed_.size();
  for (std::size_t i = 0; i < delayedCount; ++i) {
    if (delayed_[i].dead || delayed_[i].due > scaledTime + kTimeSlack) continue;
    delayed_[i].dead = true;
    if (!delayed_[i].ownerHandle.alive()) continue;
    auto call = std::move(delayed_[i].call);
    if (call) call();
  }
  --passDepth_;
  compact();
}

void Scheduler::runEndOfFrame() {
  ++passDepth_;
  // Routines that start waiting for the end of the frame during this pass wait for the next.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.dead || e.handle.promise().wait.kind != RoutineWait::Kind::EndOfFrame) continue;
    if (!e.ownerHandle.alive()) {
      kill(e);
      continue;
    }
    resume(e.id);
  }
  --passDepth_;
  compact();
}

void Scheduler::compact() {
  if (passDepth_ > 0 || !running_.empty()) return;
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
  std::erase_if(delayed_, [](const Delayed& d) { return d.dead; });
}

void Scheduler::clear() {
  for (Entry& e : entries_) kill(e);
  entries_.clear();
  delayed_.clear();
}

}  // namespace engine
