/*
 * Logs each hook that a state receives and compares the log with the exact sequence expected, so a
 * missing, extra or misplaced call shows up. The states share one log, which also proves the order
 * between two of them. They are built with a null first argument, as these hooks need no fighter.
 */
#include "game/character/state_machine.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/character/state.hpp"

namespace {

using Log = std::vector<std::string>;

class NamedState : public Battle::State {
 public:
  NamedState(std::string name, Log& log) : State(nullptr, std::move(name)), log_(log) {}
  // Switched to from EnterState, when set.
  Battle::StateMachine* machine = nullptr;
  NamedState* onEnterSwitchTo = nullptr;

  void EnterState() override {
    log_.push_back(stateName + ":enter");
    // Switches from inside the machine's own SwitchState call. The entry is logged first, and the
    // machine must already count this state as current, or its exit would not follow.
    if (onEnterSwitchTo) machine->SwitchState(*onEnterSwitchTo);
  }
  void UpdateLogic() override { log_.push_back(stateName + ":logic"); }
  void UpdatePhysic() override { log_.push_back(stateName + ":physic"); }
  void ExitState() override { log_.push_back(stateName + ":exit"); }

 private:
  Log& log_;
};

class StateMachineTest : public ::testing::Test {
 protected:
  // Declared before the states that hold a reference to it, so it is built first and destroyed
  // last.
  Log log;
  Battle::StateMachine machine;
  NamedState idle{"Idle", log};
  NamedState chase{"Chase", log};
};

TEST_F(StateMachineTest, ASwitchExitsTheCurrentStateThenEntersTheNew) {
  // With no state set, ticking must do nothing rather than follow a null pointer.
  machine.UpdateLogic();
  machine.UpdatePhysic();
  EXPECT_TRUE(log.empty());
  machine.SwitchState(idle);
  EXPECT_EQ(log, (Log{"Idle:enter"}));
  machine.SwitchState(chase);
  machine.UpdateLogic();
  machine.UpdatePhysic();
  EXPECT_EQ(log, (Log{"Idle:enter", "Idle:exit", "Chase:enter", "Chase:logic", "Chase:physic"}));
  EXPECT_EQ(machine.currentState, &chase);
  // Switching to the current state runs it again from its start.
  log.clear();
  machine.SwitchState(chase);
  EXPECT_EQ(log, (Log{"Chase:exit", "Chase:enter"}));
}

TEST_F(StateMachineTest, AStateMaySwitchOnEntering) {
  idle.machine = &machine;
  idle.onEnterSwitchTo = &chase;
  machine.SwitchState(idle);
  EXPECT_EQ(log, (Log{"Idle:enter", "Idle:exit", "Chase:enter"}));
  // The outer switch finishes after the nested one and must not put Idle back.
  EXPECT_EQ(machine.currentState, &chase);
}

TEST_F(StateMachineTest, ClearingLeavesNoStateAndExitsNone) {
  machine.SwitchState(idle);
  // Clear drops the state without calling ExitState, and the tick after it finds nothing to run.
  machine.Clear();
  machine.UpdateLogic();
  EXPECT_EQ(machine.currentState, nullptr);
  EXPECT_EQ(log, (Log{"Idle:enter"}));
}

}  // namespace
