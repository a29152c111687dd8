#include "engine/physics/contact_tracker.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

namespace {

using engine::Body;
using engine::BoxCollider;
using engine::BoxShape;
using engine::Collider;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

class ContactTrackerTest : public PhysicsTest {
 protected:
  engine::GameObject& zone(const std::string& name = "Zone", glm::vec2 at = {0.0f, 0.0f}) {
    engine::GameObject& z = object(name, at);
    z.add<BoxCollider>(BoxShape{.size = {2.0f, 2.0f}, .isTrigger = true});
    return z;
  }
  // A floating 1 x 1 box moving right at `speed`.
  engine::GameObject& mover(const std::string& name, glm::vec2 at, float speed = 5.0f) {
    engine::GameObject& m = crate(name, at, {.gravityScale = 0.0f});
    m.get<Body>()->setVelocity({speed, 0.0f});
    return m;
  }
};

// Writes "fixed" into a shared log on every fixed update, to show where contacts fall.
class FixedMarker : public engine::Component {
 public:
  explicit FixedMarker(std::vector<std::string>& log) : log_(log) {}

 protected:
  void fixedUpdate() override { log_.push_back("fixed"); }

 private:
  std::vector<std::string>& log_;
};

TEST_F(ContactTrackerTest, TriggerPassThroughIsOneEnterAndOneExitOnBothSides) {
  engine::GameObject& z = zone();
  ContactLog& zoneLog = z.add<ContactLog>();
  engine::GameObject& m = mover("Mover", {-3.0f, 0.0f});
  ContactLog& moverLog = m.add<ContactLog>();
  run(2.0, kFixed);  // from x = -3 to x = 7: through the zone and out
  for (ContactLog* log : {&zoneLog, &moverLog}) {
    std::string other = log == &zoneLog ? "Mover" : "Zone";
    EXPECT_EQ(log->count("trigger-enter:" + other), 1);
    EXPECT_EQ(log->count("trigger-exit:" + other), 1);
    EXPECT_EQ(log->count("collision-enter:" + other), 0);
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front(), "trigger-enter:" + other);
    EXPECT_EQ(log->events.back(), "trigger-exit:" + other);
  }
  // Overlapping from x = -1.5 to 1.5 (3 units at 0.1 per step): about 30 steps, the first of
  // which is the enter.
  int stays = zoneLog.count("trigger-stay:Mover");
  EXPECT_GE(stays, 28);
  EXPECT_LE(stays, 31);
}

TEST_F(ContactTrackerTest, ContactsAreToldInTheFixedStepAfterThePhysicsStep) {
  std::vector<std::string> order;
  engine::GameObject& z = zone();
  ContactLog& zoneLog = z.add<ContactLog>();
  engine::GameObject& m = mover("Mover", {-1.45f, 0.0f}, 1.0f);  // its edge reaches -0.95
  m.add<FixedMarker>(order);
  bool inFixedStep = false;
  glm::vec2 moverAtEnter{0.0f};
  zoneLog.then = [&](const std::string& kind, Collider& other) {
    if (kind != "trigger-enter") return;
    order.push_back(kind);
    inFixedStep = engine::Time::inFixedStep();
    moverAtEnter = at(other.gameObject());
    // The world is not locked here: a new collider can join it at once.
    object("Spawned", {20.0f, 0.0f}).add<BoxCollider>();
  };
  fixedSteps(1);
  EXPECT_EQ(order, (std::vector<std::string>{"fixed", "trigger-enter"}));
  EXPECT_TRUE(inFixedStep);
  // The step's result was already written back when the enter was told.
  EXPECT_NEAR(moverAtEnter.x, -1.43f, 1e-4f);
  EXPECT_TRUE(world().rayCast({20.0f, 5.0f}, {0.0f, -1.0f}, 10.0f));
}

TEST_F(ContactTrackerTest, SolidContactIsACollisionEnterOnce) {
  engine::GameObject& g = ground();
  ContactLog& groundLog = g.add<ContactLog>();
  engine::GameObject& box = crate("Crate", {0.0f, 3.0f});
  ContactLog& boxLog = box.add<ContactLog>();
  run(3.0, kFixed);
  EXPECT_EQ(boxLog.events, (std::vector<std::string>{"collision-enter:Ground"}));
  EXPECT_EQ(groundLog.events, (std::vector<std::string>{"collision-enter:Crate"}));
  box.get<Body>()->setVelocity({0.0f, 10.0f});
  run(0.5, kFixed);
  EXPECT_EQ(boxLog.count("collision-exit:Ground"), 1);
}

TEST_F(ContactTrackerTest, CapsuleTouchingThroughSeveralPiecesIsOneContact) {
  engine::GameObject& z = object("Zone", {0.0f, 0.0f});
  z.add<BoxCollider>(BoxShape{.size = {4.0f, 4.0f}, .isTrigger = true});
  ContactLog& log = z.add<ContactLog>();
  engine::GameObject& pill = object("Pill", {-4.0f, 0.0f});
  pill.add<engine::CapsuleCollider>(engine::CapsuleShape{.size = {1.0f, 3.0f}});
  pill.add<Body>(engine::BodySettings{.gravityScale = 0.0f}).setVelocity({5.0f, 0.0f});
  run(2.0, kFixed);
  EXPECT_EQ(log.count("trigger-enter:Pill"), 1);
  EXPECT_EQ(log.count("trigger-exit:Pill"), 1);
}

TEST_F(ContactTrackerTest, DisablingAColliderEndsItsContactsAndEnablingStartsThemAgain) {
  engine::GameObject& z = zone();
  ContactLog& zoneLog = z.add<ContactLog>();
  engine::GameObject& m = mover("Mover", {0.0f, 0.0f}, 0.0f);
  fixedSteps(2);
  ASSERT_EQ(zoneLog.count("trigger-enter:Mover"), 1);
  m.get<BoxCollider>()->setEnabled(false);
  fixedSteps(1);
  EXPECT_EQ(zoneLog.count("trigger-exit:Mover"), 1);
  int stays = zoneLog.count("trigger-stay:Mover");
  fixedSteps(3);
  EXPECT_EQ(zoneLog.count("trigger-stay:Mover"), stays);
  m.get<BoxCollider>()->setEnabled(true);
  fixedSteps(1);
  EXPECT_EQ(zoneLog.count("trigger-enter:Mover"), 2);
}

TEST_F(ContactTrackerTest, ListenerOnTheBodysObjectHearsItsChildColliders) {
  zone("Lava");
  engine::GameObject& fighter = object("Fighter", {-3.0f, 0.0f});
  fighter.add<Body>(engine::BodySettings{.gravityScale = 0.0f}).setVelocity({5.0f, 0.0f});
  ContactLog& fighterLog = fighter.add<ContactLog>();
  engine::GameObject& core = object("Core", {0.0f, 0.0f}, &fighter.transform());
  core.add<BoxCollider>(BoxShape{.size = {0.5f, 0.5f}});
  ContactLog& coreLog = core.add<ContactLog>();
  run(0.5, kFixed);
  EXPECT_EQ(coreLog.count("trigger-enter:Lava"), 1);
  EXPECT_EQ(fighterLog.count("trigger-enter:Lava"), 1);
}

TEST_F(ContactTrackerTest, DisabledListenerHearsNothing) {
  engine::GameObject& z = zone();
  ContactLog& zoneLog = z.add<ContactLog>();
  zoneLog.setEnabled(false);
  mover("Mover", {-3.0f, 0.0f});
  run(2.0, kFixed);
  EXPECT_TRUE(zoneLog.events.empty());
}

TEST_F(ContactTrackerTest, DestroyingInsideCallbacksIsSafeAndDropsWhatCanNoLongerHappen) {
  // Three pick-ups enter the player's trigger in the same step; each one told destroys
  // itself, the first also the player. What was heard is kept here, since the logs go with
  // their objects.
  std::vector<std::string> heard;
  engine::GameObject& player = object("Player", {0.0f, 0.0f});
  player.add<BoxCollider>(BoxShape{.size = {2.0f, 2.0f}, .isTrigger = true});
  player.add<ContactLog>().then = [&](const std::string& kind, Collider& other) {
    heard.push_back("player " + kind + ":" + other.gameObject().name());
  };
  bool playerDestroyed = false;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& coin = mover("Coin" + std::to_string(i), {-1.1f, i * 0.6f - 0.6f}, 1.0f);
    coin.get<BoxCollider>()->setSize({0.4f, 0.4f});  // apart from each other
    engine::GameObject* self = &coin;
    coin.add<ContactLog>().then = [&, self](const std::string& kind, Collider& other) {
      heard.push_back("coin " + kind + ":" + other.gameObject().name());
      if (kind != "trigger-enter") return;
      if (!playerDestroyed) scene().destroy(player);
      playerDestroyed = true;
      scene().destroy(*self);
    };
  }
  fixedSteps(1);
  // One pair is told on both sides; its coin takes the player out of the world, so every
  // later enter is dropped.
  ASSERT_EQ(heard.size(), 2u) << ::testing::PrintToString(heard);
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard[0], "coin trigger-enter:Player");
  EXPECT_EQ(heard[1].rfind("player trigger-enter:Coin", 0), 0u);
  // The objects are freed at the end of that frame; the exits their removal caused are
  // dropped rather than told about freed colliders.
  fixedSteps(3);
  EXPECT_EQ(heard.size(), 2u) << ::testing::PrintToString(heard);
  EXPECT_EQ(scene().find("Player"), nullptr);
  // The two coins that were never told are still there.
  EXPECT_EQ(world().overlapCircleAll({0.0f, 0.0f}, 5.0f, engine::kAllLayers).size(), 2u);
}

TEST_F(ContactTrackerTest, ExitIsToldWhenTheOtherLeavesTheWorldButStillExists) {
  std::vector<std::string> heard;
  engine::GameObject& z = zone();
  z.add<ContactLog>().then = [&](const std::string& kind, Collider& other) {
    if (kind != "trigger-stay") heard.push_back(kind + ":" + other.gameObject().name());
  };
  engine::GameObject& m = mover("Mover", {0.0f, 0.0f}, 0.0f);
  fixedSteps(2);
  m.setActive(false);  // a pooled object put away
  fixedSteps(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"trigger-enter:Mover", "trigger-exit:Mover"}));
  m.setActive(true);
  fixedSteps(1);
  scene().destroy(m);  // between frames: it lasts until the end of the next frame
  fixedSteps(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"trigger-enter:Mover", "trigger-exit:Mover",
                                             "trigger-enter:Mover", "trigger-exit:Mover"}));
}

TEST_F(ContactTrackerTest, DestroyingTheOtherDuringAStayIsSafe) {
  engine::GameObject& z = zone();
  ContactLog& zoneLog = z.add<ContactLog>();
  zoneLog.then = [this](const std::string& kind, Collider& other) {
    if (kind == "trigger-stay") scene().destroy(other.gameObject());
  };
  mover("A", {0.0f, 0.5f}, 0.0f);
  mover("B", {0.0f, -0.5f}, 0.0f);
  fixedSteps(4);
  EXPECT_EQ(zoneLog.count("trigger-stay:A"), 1);
  EXPECT_EQ(zoneLog.count("trigger-stay:B"), 1);
  EXPECT_EQ(scene().find("A"), nullptr);
  EXPECT_EQ(scene().find("B"), nullptr);
}

// Box2D itself pairs no two bodies of which neither is dynamic; triggers still hear them.
struct StillCase {
  const char* name;
  engine::BodyType moverType;  // the body that passes through a standalone (static) zone
};

TEST_F(ContactTrackerTest, TriggersHearStaticAndKinematicPartnersPassThrough) {
  for (const StillCase c : {StillCase{"kinematic", engine::BodyType::Kinematic},
                            StillCase{"static moved by code", engine::BodyType::Static}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject& z = zone("Zone", {0.0f, 0.0f});
    ContactLog& zoneLog = z.add<ContactLog>();
    engine::GameObject& m = object("Mover", {-3.0f, 0.0f});
    m.add<BoxCollider>();
    Body& body = m.add<Body>(engine::BodySettings{.type = c.moverType});
    ContactLog& moverLog = m.add<ContactLog>();
    for (int i = 0; i < 100; ++i) {
      if (c.moverType == engine::BodyType::Kinematic) {
        body.setVelocity({5.0f, 0.0f});
      } else {
        m.transform().localPosition.x += 0.1f;
      }
      fixedSteps(1);
    }
    EXPECT_EQ(zoneLog.count("trigger-enter:Mover"), 1);
    EXPECT_EQ(zoneLog.count("trigger-exit:Mover"), 1);
    EXPECT_EQ(moverLog.count("trigger-enter:Zone"), 1);
    EXPECT_GE(zoneLog.count("trigger-stay:Mover"), 25);
    scene().destroy(z);
    scene().destroy(m);
    fixedSteps(1);
  }
}

TEST_F(ContactTrackerTest, AStaticTriggerEnabledOverAStillColliderHearsItAtOnce) {
  engine::GameObject& z = zone();
  ContactLog& zoneLog = z.add<ContactLog>();
  z.get<BoxCollider>()->setEnabled(false);
  object("Post", {0.5f, 0.0f}).add<BoxCollider>();
  fixedSteps(2);
  EXPECT_TRUE(zoneLog.events.empty());
  z.get<BoxCollider>()->setEnabled(true);
  fixedSteps(1);
  EXPECT_EQ(zoneLog.count("trigger-enter:Post"), 1);
}

TEST_F(ContactTrackerTest, PausingAndResumingABodyInsideATriggerIsOneUnbrokenContact) {
  engine::GameObject& z = zone();
  ContactLog& zoneLog = z.add<ContactLog>();
  engine::GameObject& m = mover("Mover", {0.0f, 0.0f}, 0.0f);
  fixedSteps(2);
  ASSERT_EQ(zoneLog.count("trigger-enter:Mover"), 1);
  Body& body = *m.get<Body>();
  for (engine::BodyType type : {engine::BodyType::Static, engine::BodyType::Dynamic,
                                engine::BodyType::Kinematic, engine::BodyType::Dynamic}) {
    body.setType(type);
    fixedSteps(3);
  }
  EXPECT_EQ(zoneLog.count("trigger-enter:Mover"), 1);
  EXPECT_EQ(zoneLog.count("trigger-exit:Mover"), 0);
  EXPECT_GE(zoneLog.count("trigger-stay:Mover"), 12);
  // Leaving while still is an exit all the same.
  body.setType(engine::BodyType::Static);
  fixedSteps(1);
  m.transform().localPosition.x = 10.0f;
  fixedSteps(1);
  EXPECT_EQ(zoneLog.count("trigger-exit:Mover"), 1);
}

}  // namespace
