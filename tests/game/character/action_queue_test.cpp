/*
 * Feeds an ActionQueue with actions that write their hook calls into a shared log, then compares
 * the log with the expected order. An action added to an empty queue is entered at once; a later
 * one waits until the head finishes, either through FinishAction on the queue or because the
 * action ends itself inside a hook. The queue takes actions by reference, so the tests own them
 * and keep them alive while they are queued.
 */
#include "game/character/action_queue.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/character/ai_action.hpp"

namespace {

using Log = std::vector<std::string>;

// Writes "<name>:<hook>" for each hook; ends itself when told to, from the hook named.
class NamedAction : public Battle::AIAction {
 public:
  NamedAction(std::string name, Log& log) : AIAction(nullptr), name_(std::move(name)), log_(log) {}

  // The hook ("enter", "logic", "physic") in which the action ends itself.
  std::string endIn;

  void OnActionEnter() override { hook("enter"); }
  void UpdatePhysic(float) override { hook("physic"); }
  void UpdateLogic(float) override { hook("logic"); }
  // Logs before it hands over, because FinishInQueue can enter the next action within the same
  // call, and that "enter" has to come after this "exit".
  void ExitAction() override {
    log_.push_back(name_ + ":exit");
    FinishInQueue();
  }
  void OnPause() override { log_.push_back(name_ + ":pause"); }
  void OnResume() override { log_.push_back(name_ + ":resume"); }

 private:
  // The hook is logged first and the action ended second, so `endIn` = "logic" gives "a:logic",
  // "a:exit". Left unset, `endIn` matches no hook and the action stays until the queue is finished
  // or cleared from outside.
  void hook(const std::string& which) {
    log_.push_back(name_ + ":" + which);
    if (endIn == which) ExitAction();
  }
  std::string name_;
  Log& log_;
};

class ActionQueueTest : public ::testing::Test {
 protected:
  // Declared ahead of the actions, which bind a reference to it when they are built.
  Log log;
  Battle::ActionQueue queue;
  NamedAction a{"a", log};
  NamedAction b{"b", log};
};

TEST_F(ActionQueueTest, TheFirstActionIsEnteredWhenAddedAndTheNextWhenTheHeadFinishes) {
  queue.AddAction(a);
  queue.AddAction(b);
  EXPECT_EQ(log, (Log{"a:enter"}));
  EXPECT_EQ(queue.Head(), &a);
  EXPECT_EQ(a.queue, &queue);
  // Finishing from the queue's side drops the head without calling its ExitAction, which is why no
  // "a:exit" shows up in the log.
  queue.FinishAction();
  EXPECT_EQ(log, (Log{"a:enter", "b:enter"}));
  queue.FinishAction();
  EXPECT_TRUE(queue.Empty());
  // Finishing an empty queue does nothing.
  queue.FinishAction();
  EXPECT_EQ(log, (Log{"a:enter", "b:enter"}));
}

TEST_F(ActionQueueTest, OnlyTheHeadIsTickedPausedAndResumed) {
  queue.UpdateLogic(0.016f);
  queue.UpdatePhysic(0.02f);
  queue.Pause();
  EXPECT_TRUE(log.empty());
  queue.AddAction(a);
  queue.AddAction(b);
  queue.UpdateLogic(0.016f);
  queue.UpdatePhysic(0.02f);
  queue.Pause();
  queue.Resume();
  EXPECT_EQ(log, (Log{"a:enter", "a:logic", "a:physic", "a:pause", "a:resume"}));
}

TEST_F(ActionQueueTest, TheSameActionQueuedTwiceRunsTwice) {
  // One object is queued twice, so the setting holds for both runs: the first exit enters the same
  // object again.
  a.endIn = "logic";
  queue.AddAction(a);
  queue.AddAction(a);
  EXPECT_EQ(queue.Count(), 2u);
  queue.UpdateLogic(0.016f);  // the first ends, the second is entered
  queue.UpdateLogic(0.016f);
  EXPECT_EQ(log, (Log{"a:enter", "a:logic", "a:exit", "a:enter", "a:logic", "a:exit"}));
  EXPECT_TRUE(queue.Empty());
}

TEST_F(ActionQueueTest, AnActionEndingInItsOwnHookEntersTheNext) {
  struct Case {
    const char* endIn;
    std::function<void(Battle::ActionQueue&)> tick;
    Log expected;
  };
  // In the "enter" case the first action ends inside its own AddAction, before `second` is queued.
  // The queue is empty again by then, so `second` is entered on being added and no tick is needed.
  const std::vector<Case> cases = {
      {"enter", [](Battle::ActionQueue&) {}, {"a:enter", "a:exit", "b:enter"}},
      {"logic",
       [](Battle::ActionQueue& q) { q.UpdateLogic(0.016f); },
       {"a:enter", "a:logic", "a:exit", "b:enter"}},
      {"physic",
       [](Battle::ActionQueue& q) { q.UpdatePhysic(0.02f); },
       {"a:enter", "a:physic", "a:exit", "b:enter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endIn);
    Log caseLog;
    Battle::ActionQueue q;
    NamedAction first("a", caseLog);
    NamedAction second("b", caseLog);
    first.endIn = c.endIn;
    q.AddAction(first);
    q.AddAction(second);
    c.tick(q);
    EXPECT_EQ(caseLog, c.expected);
    EXPECT_EQ(q.Head(), &second);
  }
}

TEST_F(ActionQueueTest, ClearingDropsEveryActionWithoutEnteringAny) {
  queue.AddAction(a);
  queue.AddAction(b);
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(log, (Log{"a:enter"}));
}

TEST_F(ActionQueueTest, ActionsComeOutInTheirOrderAcrossWrapsAndGrowth) {
  std::vector<std::unique_ptr<NamedAction>> actions;
  for (int i = 0; i < 12; ++i) {
    actions.push_back(std::make_unique<NamedAction>(std::to_string(i), log));
  }
  // Three in, two out, then nine more: the ring wraps, then grows while wrapped.
  for (int i = 0; i < 3; ++i) queue.AddAction(*actions[i]);
  queue.FinishAction();
  queue.FinishAction();
  for (int i = 3; i < 12; ++i) queue.AddAction(*actions[i]);
  // Three in, two out and nine in leave 3 - 2 + 9 = 10, with action "2" at the head.
  EXPECT_EQ(queue.Count(), 10u);
  Log entered;
  while (!queue.Empty()) {
    // The newest log line is the current head's "enter": adding behind a head logs nothing, and
    // finishing from the queue logs no exit.
    entered.push_back(log.back());
    queue.FinishAction();
  }
  Log expected;
  for (int i = 2; i < 12; ++i) expected.push_back(std::to_string(i) + ":enter");
  EXPECT_EQ(entered, expected);
}

TEST_F(ActionQueueTest, AnExitBeforeTheActionWasEverQueuedDoesNothing) {
  a.ExitAction();
  EXPECT_EQ(log, (Log{"a:exit"}));
}

}  // namespace
