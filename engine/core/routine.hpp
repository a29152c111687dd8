#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine waits for; the scheduler tests it once per frame.
struct RoutineWait {
  enum class Kind { None, ScaledTime, RealTime, NextFrame, EndOfFrame, Condition, Child };
  Kind kind = Kind::None;
  double until = 0.0;               // ScaledTime / RealTime: the time to reach
  std::function<bool()> condition;  // Condition: resumes once it returns true
  RoutineId child = 0;              // Child: resumes once that routine has ended
};

// A deferred step: a C++20 coroutine started on a component with Component::startRoutine.
// Write it as a function returning Routine that co_awaits the waits below. Member functions
// are fine (the routine ends when its object goes away); a lambda coroutine must not capture
// what it needs, since the lambda object may be gone before the routine resumes: pass it as
// a parameter instead.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine inside another starts it on the same component and resumes the outer
  // one after it has ended.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle outer);
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game time: frozen while the time scale is 0.
detail::WaitAwaiter waitSeconds(double seconds);
// Real (unscaled) time.
detail::WaitAwaiter waitRealSeconds(double seconds);
detail::WaitAwaiter nextFrame();
// After the frame has been rendered, before destroyed objects are removed.
detail::WaitAwaiter endOfFrame();
// Tested each frame from the next one on.
detail::WaitAwaiter waitUntil(std::function<bool()> condition);

}  // namespace engine
