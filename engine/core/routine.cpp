/*
 * Turns each co_await into a RoutineWait stored in the suspended routine's promise, which the
 * scheduler reads to decide when to resume it.
 */
#include "engine/core/routine.hpp"

#include <exception>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    // Swallowing the exception lets the coroutine reach its final suspend, so the scheduler
    // retires it and a routine awaiting it goes on.
    throw;
  } catch (const std::exception& e) {
    logError(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    logError("routine ended by an unknown exception");
  }
}

void Routine::await_suspend(Handle outer) {
  Scheduler& scheduler = Engine::current().scheduler();
  // The child runs at once up to its first wait. If it has already ended, or 0 came back, no live
  // entry matches the id and the outer routine resumes on a later frame.
  RoutineId child = scheduler.startChild(outer, release());
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Child;
  wait.child = child;
  outer.promise().wait = std::move(wait);
}

namespace {
detail::WaitAwaiter makeWait(RoutineWait::Kind kind, double until = 0.0,
                             std::function<bool()> condition = {}) {
  RoutineWait w;
  w.kind = kind;
  w.until = until;
  w.condition = std::move(condition);
  return detail::WaitAwaiter{std::move(w)};
}
}  // namespace

detail::WaitAwaiter waitSeconds(double seconds) {
  // The deadline is fixed at the call: at time 2.0, 0.5 seconds gives 2.5.
  return makeWait(RoutineWait::Kind::ScaledTime, Time::time() + seconds);
}

detail::WaitAwaiter waitRealSeconds(double seconds) {
  return makeWait(RoutineWait::Kind::RealTime, Time::realtimeSinceStartup() + seconds);
}

detail::WaitAwaiter nextFrame() {
  return makeWait(RoutineWait::Kind::NextFrame);
}

detail::WaitAwaiter endOfFrame() {
  return makeWait(RoutineWait::Kind::EndOfFrame);
}

detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
  return makeWait(RoutineWait::Kind::Condition, 0.0, std::move(condition));
}

}  // namespace engine
