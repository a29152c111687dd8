/*
 * Checks how an Engine stores and finds its services by type. Each type has a slot of its own, the
 * first service added under it keeps the slot, and the slot reads null once that service is gone,
 * even while others are still being destroyed.
 */
#include "engine/core/service_slots.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"

namespace {

struct First : engine::EngineService {};
struct Second : engine::EngineService {};
struct Derived : First {};
struct NeverAdded : engine::EngineService {};

TEST(ServiceSlotsTest, EachTypeFindsTheFirstServiceAddedAsExactlyThatType) {
  engine::Engine eng;
  First& first = eng.addService<First>();
  Second& second = eng.addService<Second>();
  eng.addService<First>();  // a second of a kind does not replace the first
  // Derived is also a First, but it has its own slot and does not answer for its base.
  Derived& derived = eng.addService<Derived>();
  EXPECT_EQ(eng.service<First>(), &first);
  EXPECT_EQ(eng.service<Second>(), &second);
  EXPECT_EQ(eng.service<Derived>(), &derived);
  EXPECT_EQ(eng.service<NeverAdded>(), nullptr);
  EXPECT_EQ(engine::ServiceSlots::slotOf<First>(), engine::ServiceSlots::slotOf<First>());
  EXPECT_NE(engine::ServiceSlots::slotOf<First>(), engine::ServiceSlots::slotOf<Second>());
}

// A service going down while the engine shuts down no longer finds those already gone.
struct LooksUpOnShutdown : engine::EngineService {
  ~LooksUpOnShutdown() override { sawSecond = engine::Engine::current().service<Second>(); }
  // Static, so the result can still be read after the service and its engine are gone.
  static inline Second* sawSecond = nullptr;
};

TEST(ServiceSlotsTest, AServiceGoneIsNotFoundByThoseStillThere) {
  {
    engine::Engine eng;
    // Added before Second and expected to outlive it, so its destructor looks for a service that
    // has already gone.
    eng.addService<LooksUpOnShutdown>();
    eng.addService<Second>();
    // Starts as non-null, so the null at the end can only have been written by the destructor.
    LooksUpOnShutdown::sawSecond = eng.service<Second>();
  }
  EXPECT_EQ(LooksUpOnShutdown::sawSecond, nullptr);
}

}  // namespace
