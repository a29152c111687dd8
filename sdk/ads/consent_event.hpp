#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"

// The consent answer and its listeners: subscribe gives a token, unsubscribe takes it back,
// raise hands (state, detail) to every listener in order of subscription.
//
// The last answer raised is kept: a listener that subscribes after it hears it on
// subscribing, so a network that starts after the dialog answered still knows the consent.
// Each listener hears the answers in the order they were raised, from the one it came in at,
// once each.
//
// Any thread. The bridge raises on the main thread. Listeners run outside the lock on the
// thread that raises or subscribes, inside that call; when another thread is handing answers
// out at that moment, it hands the new one out after those before it, and the call returns
// at once. A listener may raise, subscribe or unsubscribe; what it starts comes after it.
class ConsentEvent {
 public:
  using Handler = std::function<void(int state, std::string detail)>;
  struct Answer {
    int state = 0;
    std::string detail;
  };

  engine::EventToken subscribe(Handler handler);
  void unsubscribe(engine::EventToken token);
  void raise(int state, std::string detail);

  // The last answer raised, if any.
  std::optional<Answer> last() const;
  bool empty() const;
  // Forgets the listeners and the answer (the next run of the program).
  void clear();

 private:
  // An answer and the listeners it goes to, taken when it was raised (or subscribed to).
  struct Delivery {
    Answer answer;
    std::vector<Handler> to;
  };
  // Hands the pending answers out, one after another, unless another call already does.
  void deliver(std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::vector<std::pair<engine::EventToken, Handler>> listeners_;  // guarded by mutex_
  engine::EventToken lastToken_ = 0;                               // guarded by mutex_
  std::optional<Answer> last_;                                     // guarded by mutex_
  std::deque<Delivery> pending_;                                   // guarded by mutex_
  bool delivering_ = false;                                        // guarded by mutex_
};
