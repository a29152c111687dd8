/*
 * Drives object pools through spawn and despawn in a live test scene and checks placement,
 * activation, callbacks, reuse and warnings. The fixture registers a template whose root and child
 * each carry a recording component, so a test can read back the order of the callbacks and whether
 * the object was active during each. Tests move time forward with run and step, which is what lets
 * delayed despawns and scene destruction take effect. Pools are looked up by name in the current
 * registry, so a test and a callback that ask for the same name share one pool.
 */
#include "engine/assets/object_pool.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/pool_registry.hpp"
#include "engine/assets/poolable.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::GameObject;
using engine::ObjectPool;
using engine::PoolRegistry;

// Records what the pool tells it, and whether the object was active at that moment.
class Recorder : public engine::Component, public engine::Poolable {
 public:
  // Entries pile up over the object's whole life, so a reused object still shows its earlier
  // spawns and despawns.
  std::vector<std::string> calls;
  void onSpawned() override {
    calls.push_back(std::string("spawned:") + (gameObject().activeInHierarchy() ? "on" : "off"));
  }
  void onDespawned() override {
    calls.push_back(std::string("despawned:") + (gameObject().activeInHierarchy() ? "on" : "off"));
  }

 protected:
  // Awake belongs to the building of an object, not to its spawning, so a single "awake" at the
  // front of the list shows that a later spawn did not rebuild it.
  void awake() override { calls.push_back("awake"); }
};

class ObjectPoolTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Counting inside the builder tells a fresh build from a reuse: the count stays put when an
    // idle object is handed out.
    pool().addTemplate("RespawnFX", [this](engine::Scene& s, engine::Transform* parent) {
      ++built;
      GameObject& o = s.create("RespawnFX", parent);
      GameObject& child = s.create("Sparks", &o.transform());
      // The child gets a recorder of its own to show that callbacks reach below the root object.
      child.add<Recorder>();
      o.add<Recorder>();
      return &o;
    });
  }
  ObjectPool& pool() { return PoolRegistry::current().pool("FX"); }
  // The object must carry a Recorder, since the result of the lookup is dereferenced unchecked.
  static Recorder& recorder(GameObject& o) { return *o.get<Recorder>(); }
  int built = 0;
};

TEST_F(ObjectPoolTest, SpawnPlacesAndActivatesBeforeTellingTheObject) {
  GameObject& spawner = scene().create("Spawner");
  // The parent stands away from the origin so that world and local placement differ. With the
  // spawner at x 10, the world x of 3 expected below means a local x of -7.
  spawner.transform().localPosition = {10, 0, 0};
  const glm::quat turn = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
  GameObject* fx = pool().spawn("RespawnFX", {3, 4, 0}, turn, &spawner.transform());
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->activeInHierarchy());
  EXPECT_EQ(fx->transform().parent(), &spawner.transform());
  EXPECT_NEAR(fx->transform().position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(fx->transform().position().y, 4.0f, 1e-5f);
  // The dot product of two unit quaternions is 1 when they are equal, which avoids comparing four
  // components one by one.
  EXPECT_NEAR(glm::dot(fx->transform().rotation(), turn), 1.0f, 1e-5f);
  // The exact list pins the order: the object awakes first, and it is already active when it hears
  // that it was spawned.
  EXPECT_EQ(recorder(*fx).calls, (std::vector<std::string>{"awake", "spawned:on"}));
  // Components of children are told as well.
  Recorder* child = fx->transform().child(0)->gameObject().get<Recorder>();
  EXPECT_EQ(child->calls, (std::vector<std::string>{"awake", "spawned:on"}));
  EXPECT_TRUE(pool().isSpawned(*fx));
  EXPECT_TRUE(PoolRegistry::current().isSpawned(*fx));
}

TEST_F(ObjectPoolTest, WithoutAParentItWaitsUnderThePoolsObject) {
  GameObject* fx = pool().spawn("RespawnFX");
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->transform().parent(), &pool().root());
  EXPECT_TRUE(fx->activeInHierarchy());
  EXPECT_EQ(pool().root().gameObject().name(), "FXPool");
  EXPECT_EQ(recorder(*fx).calls, (std::vector<std::string>{"awake", "spawned:on"}));
}

TEST_F(ObjectPoolTest, DespawnTellsThenDeactivatesAndKeepsTheObject) {
  GameObject* fx = pool().spawn("RespawnFX", {1, 1, 0});
  pool().despawn(*fx);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_FALSE(fx->activeInHierarchy());
  EXPECT_FALSE(fx->isDestroyed());
  EXPECT_EQ(fx->transform().parent(), &pool().root());
  // The "on" shows that the callback ran before the object was switched off.
  EXPECT_EQ(recorder(*fx).calls.back(), "despawned:on");
  EXPECT_FALSE(pool().isSpawned(*fx));
  // Ownership outlasts the spawn: an idle object is still owned, though it no longer counts as
  // spawned.
  EXPECT_TRUE(pool().owns(*fx));
  EXPECT_EQ(pool().idleCount(), 1);
  EXPECT_EQ(pool().spawnedCount(), 0);
}

TEST_F(ObjectPoolTest, AnIdleObjectIsUsedAgain) {
  GameObject* first = pool().spawn("RespawnFX");
  pool().despawn(*first);
  GameObject* again = pool().spawn("RespawnFX", {5, 0, 0});
  EXPECT_EQ(again, first);
  // The second spawn position differs, but the object is the same one, so the builder has run only
  // once.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(recorder(*again).calls,
            (std::vector<std::string>{"awake", "spawned:on", "despawned:on", "spawned:on"}));
}

TEST_F(ObjectPoolTest, AnObjectIsNeverHandedOutTwiceAtOnce) {
  GameObject* a = pool().spawn("RespawnFX");
  GameObject* b = pool().spawn("RespawnFX");
  GameObject* c = pool().spawn("RespawnFX");
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_NE(a, c);
  EXPECT_EQ(built, 3);
  // With b the only idle object, the next spawn must return it. The spawn after that finds nothing
  // idle and has to build the fourth.
  pool().despawn(*b);
  EXPECT_EQ(pool().spawn("RespawnFX"), b);
  EXPECT_NE(pool().spawn("RespawnFX"), b);
  EXPECT_EQ(built, 4);
}

// Leaves a copy of itself behind when it goes back, as a shell may leave its smoke.
class LeavesACopy : public engine::Component, public engine::Poolable {
 public:
  GameObject* copy = nullptr;
  // This spawn happens while the object is still on its way back. If the pool listed it as idle
  // before the callback, it would hand out the very object being put away. The copy is not
  // despawned here, so the callback does not repeat itself.
  void onDespawned() override { copy = PoolRegistry::current().pool("FX").spawn("Shell"); }
};

TEST_F(ObjectPoolTest, ASpawnFromADespawnCallbackGetsAnotherObject) {
  pool().addTemplate("Shell", [](engine::Scene& s, engine::Transform* parent) {
    GameObject& o = s.create("Shell", parent);
    o.add<LeavesACopy>();
    return &o;
  });
  GameObject* shell = pool().spawn("Shell");
  pool().despawn(*shell);
  GameObject* copy = shell->get<LeavesACopy>()->copy;
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, shell);
  EXPECT_TRUE(pool().isSpawned(*copy));
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_FALSE(pool().isSpawned(*shell));
  // The copy is still out, so the shell is the one idle object under this template.
  EXPECT_EQ(pool().spawn("Shell"), shell) << "once put away it is handed out again";
}

TEST_F(ObjectPoolTest, DelayedDespawnWaitsForScaledTime) {
  struct Case {
    float delay;
    double before;  // still out after this long
    double after;   // back after this long
  };
  // The first case checks at 0.95, then runs 0.07 more to reach 1.02, just past the delay of 1. In
  // the last case the negative "before" skips the waiting, so a zero delay must bring the object
  // back at once, without a frame in between.
  const Case cases[] = {{1.0f, 0.95, 1.02}, {2.0f, 1.95, 2.02}, {0.0f, -1.0, 0.0}};
  for (const Case& c : cases) {
    GameObject* fx = pool().spawn("RespawnFX");
    pool().despawn(*fx, c.delay);
    if (c.before >= 0.0) {
      run(c.before);
      EXPECT_TRUE(pool().isSpawned(*fx)) << c.delay;
      run(c.after - c.before);
    }
    EXPECT_FALSE(pool().isSpawned(*fx)) << c.delay;
  }
}

TEST_F(ObjectPoolTest, DelayedDespawnStopsWithTheClock) {
  GameObject* fx = pool().spawn("RespawnFX");
  pool().despawn(*fx, 0.5f);
  engine::Time::setTimeScale(0.0f);
  // Two seconds pass with the scale at zero, four times the delay, and none of it counts. The 0.52
  // run after the clock starts again has to cover the full 0.5.
  run(2.0);
  EXPECT_TRUE(pool().isSpawned(*fx));
  engine::Time::setTimeScale(1.0f);
  run(0.52);
  EXPECT_FALSE(pool().isSpawned(*fx));
}

TEST_F(ObjectPoolTest, ALateDespawnDoesNotTakeBackALaterSpawn) {
  GameObject* fx = pool().spawn("RespawnFX");
  // This request falls due at 2.0. The object is returned by hand at 0.5 and spawned again, and
  // the last run ends at 2.5, so a request tied to the object alone rather than to that one spawn
  // would take back the second spawn.
  pool().despawn(*fx, 2.0f);
  run(0.5);
  pool().despawn(*fx);
  GameObject* again = pool().spawn("RespawnFX");
  ASSERT_EQ(again, fx);
  run(2.0);
  EXPECT_TRUE(pool().isSpawned(*again));
  // The outdated request is dropped quietly, not reported as a double despawn.
  EXPECT_FALSE(engine::Log::contains("already back in the pool"));
}

TEST_F(ObjectPoolTest, DespawningWhatIsNotOutWarnsAndChangesNothing) {
  GameObject& stranger = scene().create("Stranger");
  GameObject& parent = scene().create("Parent");
  // A parent of its own makes an unwanted move under the pool's object visible.
  stranger.transform().setParent(&parent.transform());
  pool().despawn(stranger);
  EXPECT_TRUE(engine::Log::contains("'Stranger' did not come from this pool"));
  EXPECT_TRUE(stranger.activeSelf());
  EXPECT_EQ(stranger.transform().parent(), &parent.transform());
  EXPECT_FALSE(pool().owns(stranger));

  engine::Log::clear();
  // The delayed form complains when it is asked, not when the delay ends; the log is read before
  // any time has passed.
  pool().despawn(stranger, 1.0f);
  EXPECT_TRUE(engine::Log::contains("did not come from this pool"));
  run(1.1);
  EXPECT_TRUE(stranger.activeSelf());

  engine::Log::clear();
  GameObject* fx = pool().spawn("RespawnFX");
  pool().despawn(*fx);
  // Taken after the first despawn, so a second round of callbacks would show as a longer list.
  const std::size_t calls = recorder(*fx).calls.size();
  pool().despawn(*fx);
  EXPECT_TRUE(engine::Log::contains("'RespawnFX' is already back in the pool"));
  EXPECT_EQ(recorder(*fx).calls.size(), calls);

  engine::Log::clear();
  PoolRegistry::current().despawn(stranger);
  EXPECT_TRUE(engine::Log::contains("'Stranger' is not out from any pool"));
  EXPECT_TRUE(stranger.activeSelf());
}

TEST_F(ObjectPoolTest, AnObjectOfAnotherPoolIsForeign) {
  ObjectPool& other = PoolRegistry::current().pool("Projectile");
  other.addTemplate("Arrow", [](engine::Scene& s, engine::Transform* parent) {
    return &s.create("Arrow", parent);
  });
  GameObject* arrow = other.spawn("Arrow");
  pool().despawn(*arrow);
  EXPECT_TRUE(engine::Log::contains("did not come from this pool"));
  EXPECT_TRUE(other.isSpawned(*arrow));
  // The registry finds the owner by itself, which is why despawning through it works where the
  // wrong pool refused.
  EXPECT_EQ(PoolRegistry::current().poolOf(*arrow), &other);
  PoolRegistry::current().despawn(*arrow);
  EXPECT_FALSE(other.isSpawned(*arrow));
}

TEST_F(ObjectPoolTest, AnUnknownTemplateSpawnsNothing) {
  EXPECT_EQ(pool().spawn("NoSuchFX"), nullptr);
  EXPECT_TRUE(engine::Log::contains("pool 'FX': nothing made for 'NoSuchFX'"));
  EXPECT_TRUE(pool().hasTemplate("RespawnFX"));
  EXPECT_FALSE(pool().hasTemplate("NoSuchFX"));

  engine::Log::clear();
  pool().addTemplate("Broken",
                     [](engine::Scene&, engine::Transform*) -> GameObject* { return nullptr; });
  EXPECT_EQ(pool().spawn("Broken"), nullptr);
  EXPECT_TRUE(engine::Log::contains("pool 'FX': nothing made for 'Broken'"));
  // A failed build must leave no null entry behind among the idle or the spawned objects.
  EXPECT_EQ(pool().idleCount() + pool().spawnedCount(), 0);
}

TEST_F(ObjectPoolTest, TemplatesMayComeFromResources) {
  int made = 0;
  // The builder holds a reference to a local counter, so it must not be called after this test has
  // returned.
  engine::Resources::registerTemplate("Projectile/Arrow",
                                      [&made](engine::Scene& s, engine::Transform* parent) {
                                        ++made;
                                        return &s.create("Arrow", parent);
                                      });
  ObjectPool& projectiles = PoolRegistry::current().pool("Projectile");
  // By its path, with no template added to the pool...
  GameObject* arrow = projectiles.spawn("Projectile/Arrow", {2, 0, 0});
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->name(), "Arrow");
  projectiles.despawn(*arrow);
  // The despawned arrow is idle under its path, so this takes it out again and the counter stays
  // at 1.
  EXPECT_EQ(projectiles.spawn("Projectile/Arrow"), arrow);
  // ...or under a name of the pool's own.
  projectiles.addTemplatePath("Arrow", "Projectile/Arrow");
  GameObject* named = projectiles.spawn("Arrow");
  ASSERT_NE(named, nullptr);
  // The first arrow is out at this point, so the spawn by the pool's own name needs a second
  // build.
  EXPECT_NE(named, arrow);
  EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolTest, ObjectsDestroyedWhileOutAreForgotten) {
  GameObject& level = scene().create("Level");
  // The rotation is the identity quaternion, with w given first.
  GameObject* fx = pool().spawn("RespawnFX", {}, {1, 0, 0, 0}, &level.transform());
  pool().despawn(*fx, 1.0f);
  // The spawned object goes down with its parent, without passing through despawn. Its pointer is
  // not used after this.
  scene().destroy(level);
  step();
  EXPECT_EQ(pool().spawnedCount(), 0);
  run(1.5);  // the pending despawn finds nothing to do
  GameObject* fresh = pool().spawn("RespawnFX");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, ThePoolsObjectIsMadeAgainWhenDestroyed) {
  GameObject* fx = pool().spawn("RespawnFX");
  pool().despawn(*fx);
  // Idle objects are kept under this root, so destroying it destroys them too, and the pool has to
  // drop them from its idle count.
  scene().destroy(pool().root().gameObject());
  step();
  EXPECT_EQ(pool().idleCount(), 0);
  GameObject* fresh = pool().spawn("RespawnFX");
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->isDestroyed());
  EXPECT_EQ(fresh->transform().parent(), &pool().root());
}

TEST_F(ObjectPoolTest, ThePoolsAreFoundByName) {
  PoolRegistry& pools = PoolRegistry::current();
  EXPECT_EQ(&pools.pool("FX"), &pool());
  EXPECT_EQ(pools.find("FX"), &pool());
  // Looking up with find does not create a pool, while asking with pool does; the same name is
  // found once it has been asked for.
  EXPECT_EQ(pools.find("Item"), nullptr);
  ObjectPool& item = pools.pool("Item");
  EXPECT_EQ(item.name(), "Item");
  EXPECT_EQ(pools.find("Item"), &item);
}

}  // namespace
