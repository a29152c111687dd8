/*
 * Checks the order and pairing of component hooks when objects are activated, disabled, moved or
 * destroyed, also from inside a hook. A Hooked component writes its hooks into the fixture's trace
 * and then runs a step supplied by the test, so a test can change the object in the middle of an
 * activation. The resulting trace is compared with the exact expected sequence or counted per
 * hook.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;
using Trace = std::vector<std::string>;

// Records its hooks; each hook may run an extra step the test hands it.
class Hooked : public engine::Component {
 public:
  Hooked(std::string name, Trace& trace) : name_(std::move(name)), trace_(trace) {}

  std::function<void(Hooked&)> onAwake;
  std::function<void(Hooked&)> onEnabled;

 protected:
  void awake() override {
    // Written before the extra step runs, so hooks set off by that step come later in the trace.
    trace_.push_back(name_ + ".awake");
    if (onAwake) onAwake(*this);
  }
  void onEnable() override {
    trace_.push_back(name_ + ".onEnable");
    if (onEnabled) onEnabled(*this);
  }
  void onDisable() override { trace_.push_back(name_ + ".onDisable"); }
  void start() override { trace_.push_back(name_ + ".start"); }
  void onDestroy() override { trace_.push_back(name_ + ".onDestroy"); }

 private:
  std::string name_;
  // Held by reference: the trace must outlive the component, whose last hooks still write to it.
  Trace& trace_;
};

class ComponentTest : public EngineTest {
 protected:
  Trace trace;
};

TEST_F(ComponentTest, DisablingItselfInAwakeSkipsBothEnableAndDisable) {
  // Made inactive so that the hook is in place before awake runs.
  engine::GameObject& p = scene().create("p", nullptr, false);
  auto& b = p.add<Hooked>("b", trace);
  b.onAwake = [](Hooked& self) { self.setEnabled(false); };
  p.setActive(true);
  EXPECT_EQ(trace, (Trace{"b.awake"}));
  // Enabling it later gives the first onEnable; awake is not run again.
  b.setEnabled(true);
  EXPECT_EQ(trace, (Trace{"b.awake", "b.onEnable"}));
}

TEST_F(ComponentTest, AComponentAddedByAwakeDuringActivationIsEnabledOnce) {
  // The way pooled and hidden objects come alive: built inactive, activated later.
  engine::GameObject& o = scene().create("o", nullptr, false);
  auto& a = o.add<Hooked>("a", trace);
  a.onAwake = [this](Hooked& self) { self.gameObject().add<Hooked>("b", trace); };
  o.setActive(true);
  // b goes through awake and onEnable inside a's awake, before a itself is enabled. The activation
  // still under way must not enable b a second time.
  EXPECT_EQ(trace, (Trace{"a.awake", "b.awake", "b.onEnable", "a.onEnable"}));
  step();
  // Added in the middle of an activation, b must still be started once and not twice.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "b.start"), 1);
  trace.clear();
  o.setActive(false);
  EXPECT_EQ(trace, (Trace{"a.onDisable", "b.onDisable"}));
}

TEST_F(ComponentTest, DeactivatingFromOnEnableDisablesOnlyWhatWasEnabled) {
  engine::GameObject& o = scene().create("o");
  auto& a = o.add<Hooked>("a", trace);
  o.add<Hooked>("b", trace);
  o.setActive(false);
  // Set after the first activation, so it acts on the next one. It switches the object off while b
  // is still waiting for its onEnable.
  a.onEnabled = [](Hooked& self) { self.gameObject().setActive(false); };
  trace.clear();
  o.setActive(true);
  // b never heard onEnable, so it must not hear onDisable either.
  EXPECT_EQ(trace, (Trace{"a.onEnable", "a.onDisable"}));
  // Without the step, a normal activation must reach both components, so the broken-off one left
  // nothing behind.
  a.onEnabled = nullptr;
  trace.clear();
  o.setActive(true);
  EXPECT_EQ(trace, (Trace{"a.onEnable", "b.onEnable"}));
}

TEST_F(ComponentTest, EnableAndDisableStayPairedThroughEveryPath) {
  struct Case {
    const char* name;
    std::function<void(engine::Scene&, engine::GameObject&, Hooked&)> act;
  };
  const Case cases[] = {
      {"destroyed in the frame it was made",
       [](engine::Scene& s, engine::GameObject& o, Hooked&) { s.destroy(o); }},
      {"component destroyed, then its object",
       [](engine::Scene& s, engine::GameObject& o, Hooked& c) {
         // Both the component and its object are marked for destruction, yet onDestroy must come
         // once.
         s.destroy(c);
         s.destroy(o);
       }},
      {"disabled, then destroyed",
       [](engine::Scene& s, engine::GameObject& o, Hooked& c) {
         c.setEnabled(false);
         s.destroy(o);
       }},
      {"moved under an inactive parent and back, then destroyed",
       [](engine::Scene& s, engine::GameObject& o, Hooked&) {
         engine::GameObject& hidden = s.create("hidden", nullptr, false);
         // Moving under an inactive parent switches the object off and moving back switches it on,
         // without a call to setActive.
         o.transform().setParent(&hidden.transform());
         o.transform().setParent(nullptr);
         s.destroy(o);
         s.destroy(hidden);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    engine::GameObject& o = scene().create("o");
    auto& hooked = o.add<Hooked>("c", trace);
    c.act(scene(), o, hooked);
    // Finishes the destruction, which puts off onDestroy until the frame ends.
    step();
    const auto count = [&](const char* hook) {
      return std::count(trace.begin(), trace.end(), std::string("c.") + hook);
    };
    EXPECT_EQ(count("awake"), 1);
    // Compared with each other and not with 1, since the move between parents can add a further
    // pair.
    EXPECT_EQ(count("onEnable"), count("onDisable"));
    EXPECT_EQ(count("onDestroy"), 1);
    // In all the cases the component is destroyed before its first frame, so start must not run.
    EXPECT_EQ(count("start"), 0);
  }
}

}  // namespace
