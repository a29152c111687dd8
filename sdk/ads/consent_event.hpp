#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/event.hpp"

// The consent answer and its listeners: subscribe gives a token, unsubscribe takes it back,
// raise hands (state, detail) to every listener in order of subscription.
//
// The last answer raised is kept: a listener that subscribes after it hears it at once,
// inside subscribe, so a network that starts after the dialog answered still knows the
// consent. Listeners run on the main thread and may record the answer or start their own
// work; they may subscribe or unsubscribe while it is raised. Main thread.
class ConsentEvent {
 public:
  using Handler = std::function<void(int state, std::string detail)>;
  struct Answer {
    int state = 0;
    std::string detail;
  };

  engine::EventToken subscribe(Handler handler) {
    const std::optional<Answer> known = last_;
    const engine::EventToken token = listeners_.subscribe(handler);
    if (known && handler) handler(known->state, known->detail);
    return token;
  }
  void unsubscribe(engine::EventToken token) { listeners_.unsubscribe(token); }
  void raise(int state, std::string detail) {
    last_ = Answer{state, detail};
    listeners_.raise(state, std::move(detail));
  }

  // The last answer raised, if any.
  const std::optional<Answer>& last() const { return last_; }
  bool empty() const { return listeners_.empty(); }
  // Forgets the listeners and the answer (the next run of the program).
  void clear() {
    listeners_.clear();
    last_.reset();
  }

 private:
  engine::Event<int, std::string> listeners_;
  std::optional<Answer> last_;
};
