/*
 * Tests how controller JSON is turned into an AnimatorController, from text in the test and from
 * files. One test reads a small valid controller and checks what the loader worked out from it:
 * the order of events and transitions, resolved indices and defaults. Another feeds in broken
 * texts, which must each give null and a logged reason. The last checks that loads by path are
 * remembered, whether they succeed or not.
 */
#include "engine/anim/animator_controller.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::AnimatorController;

class AnimatorControllerTest : public testing_support::EngineTest {};

TEST_F(AnimatorControllerTest, ReadsStatesTransitionsAndEventsInTimeOrder) {
  // The events are written late first and in two units, and the transition from "any" comes last,
  // so the checks below hold only if the loader sorts and converts.
  auto c = AnimatorController::fromText(R"({
    "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Fast", "type": "float"}],
    "layers": [{"name": "Base", "states": [
      {"name": "A", "clip": "a", "length": 2, "loop": true, "speedParameter": "Fast",
       "events": [{"time": 0.9, "handler": "Late"}, {"seconds": 0.5, "handler": "Early", "int": 4}]},
      {"name": "B"}],
      "transitions": [{"from": "A", "to": "B", "exitTime": 0.5},
                      {"from": "any", "to": "A", "conditions": [{"parameter": "Go"}]}]}]})",
                                        "inline");
  ASSERT_NE(c, nullptr);
  const auto& layer = c->layers().at(0);
  EXPECT_EQ(layer.defaultState, 0);  // the first state when none is named
  const auto& a = layer.states.at(0);
  // Asserted, because the next lines index into the list.
  ASSERT_EQ(a.events.size(), 2u);
  EXPECT_EQ(a.events[0].handler, "Early");
  EXPECT_FLOAT_EQ(a.events[0].time, 0.25f);  // 0.5 s of a 2 s clip
  EXPECT_EQ(a.events[0].intArg, 4);
  // The state keeps its speed parameter as an index, so the name has been looked up at load time.
  EXPECT_EQ(a.speedParameter, c->parameterIndex("Fast"));
  EXPECT_TRUE(layer.states.at(1).clip.empty());
  ASSERT_EQ(layer.transitions.size(), 2u);
  EXPECT_EQ(layer.transitions[0].from, AnimatorController::Transition::kAnyState);  // any first
  // The transition written first has moved to second place.
  EXPECT_TRUE(layer.transitions[1].hasExitTime);
}

TEST_F(AnimatorControllerTest, MalformedContentIsRefusedWithAReason) {
  // The reason is a piece of the logged message, not the whole line.
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"{not json", "not valid JSON"},
      {"[]", "the top level must be an object"},
      {R"({"layers": []})", "non-empty array"},
      {R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})", "length must be > 0"},
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "state \"A\" twice"},
      {R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})", "no default state"},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Q",
          "exitTime": 1}]}]})",
       "transition to unknown \"Q\""},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
       "needs a condition or an exit time"},
      {R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"states": [{"name": "A"}],
          "transitions": [{"from": "any", "to": "A", "conditions": [{"parameter": "F",
          "op": "true"}]}]}]})",
       "does not suit \"F\""},
      {R"({"parameters": [{"name": "P", "type": "bool"}, {"name": "P", "type": "int"}],
          "layers": [{"states": [{"name": "A"}]}]})",
       "parameter \"P\" twice"},
      {R"({"parameters": [{"name": "P", "type": "colour"}], "layers": [{"states": [{"name": "A"}]}]})",
       "unknown parameter type"},
      {R"({"layers": [{"states": [{"name": "A", "events": [{"time": 0.5}]}]}]})",
       "missing \"handler\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this, a message from an earlier row could satisfy the checks for this one.
    engine::Log::clear();
    EXPECT_EQ(AnimatorController::fromText(c.text, "bad.json"), nullptr);
    // The name given to fromText stands before the reason, so the log tells which content is bad.
    EXPECT_TRUE(engine::Log::contains("animator controller bad.json: "));
    EXPECT_TRUE(engine::Log::contains(c.reason));
  }
}

TEST_F(AnimatorControllerTest, LoadingSharesOneCopyAndRemembersAMissingFile) {
  auto first = AnimatorController::load("anim/humanoid.controller.json");
  ASSERT_NE(first, nullptr);
  // Equal pointers show that the second load gives the same object and not an equal copy.
  EXPECT_EQ(AnimatorController::load("anim/humanoid.controller.json"), first);
  EXPECT_EQ(AnimatorController::load("anim/missing.controller.json"), nullptr);
  EXPECT_EQ(AnimatorController::load("anim/missing.controller.json"), nullptr);
  // Two failed loads give one message: the miss is remembered and not reported again.
  EXPECT_EQ(engine::Log::count("resource not found"), 1u);
}

}  // namespace
