/*
 * Checks how components are found by type: by their own class, by a base class, and by an
 * interface that is not a component. Objects are filled with small component types and asked
 * through get, getAllInChildren and findAll, while componentCast is tried on a component that
 * belongs to no object. The order in which components are added matters, since a lookup for one
 * component returns the first that fits.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

// An interface beside Component, with data of its own, so it sits at another address inside
// the object than the component does.
struct Noted {
  // Being virtual, it makes Noted polymorphic, as a run-time cast to or from it requires.
  virtual ~Noted() = default;
  int note = 7;
};
struct Shape : engine::Component {};
struct Round final : Shape {};
// Shape comes first and Noted second, so converting a Pointy to Noted moves the pointer.
struct Pointy : Shape, Noted {};
struct Plain : engine::Component {};

class ComponentLookupTest : public EngineTest {};

TEST_F(ComponentLookupTest, ATypeFindsItsOwnKindItsSubclassesAndItsInterfaces) {
  engine::GameObject& o = scene().create("o");
  Plain& plain = o.add<Plain>();
  Pointy& pointy = o.add<Pointy>();
  Round& round = o.add<Round>();

  // Twice each: the second answer is the remembered one.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // Plain was added first, so it answers for Component. Shape skips it and gives pointy, which
    // was added before round.
    EXPECT_EQ(o.get<engine::Component>(), &plain);
    EXPECT_EQ(o.get<Plain>(), &plain);
    EXPECT_EQ(o.get<Shape>(), &pointy);
    EXPECT_EQ(o.get<Round>(), &round);
    Noted* noted = o.get<Noted>();
    ASSERT_EQ(noted, static_cast<Noted*>(&pointy));
    // Compared as void* to see the raw addresses; a typed comparison would convert pointy to Noted
    // first and find them equal. A lookup that merely reinterpreted the component pointer would
    // return the wrong address.
    EXPECT_NE(static_cast<void*>(noted), static_cast<void*>(&pointy));
    EXPECT_EQ(noted->note, 7);
    // The search includes the object itself, not just its children, and keeps the order of adding.
    EXPECT_EQ((o.getAllInChildren<Shape>()), (std::vector<Shape*>{&pointy, &round}));
    EXPECT_EQ((scene().findAll<Noted>()), (std::vector<Noted*>{&pointy}));
  }
  EXPECT_EQ(pointy.handleAs<Noted>().get(), static_cast<Noted*>(&pointy));
}

TEST_F(ComponentLookupTest, TheAnswerForATypeHoldsForEveryObjectOfThatType) {
  engine::GameObject& first = scene().create("first");
  first.add<Round>();
  ASSERT_NE(first.get<Shape>(), nullptr);
  engine::GameObject& second = scene().create("second");
  second.add<Plain>();
  // "Not found" must be right as well: the earlier hit for Shape on a Round must not spill over to
  // an object that holds a Plain.
  EXPECT_EQ(second.get<Shape>(), nullptr);
  EXPECT_EQ(second.get<Noted>(), nullptr);
  engine::GameObject& third = scene().create("third");
  Pointy& pointy = third.add<Pointy>();
  EXPECT_EQ(third.get<Shape>(), &pointy);
  EXPECT_EQ(third.get<Round>(), nullptr);

  // Same types, other numbers: each type has one, every other type another.
  EXPECT_EQ(first.get<Round>()->typeId(), engine::componentTypeId<Round>());
  EXPECT_NE(engine::componentTypeId<Round>(), engine::componentTypeId<Pointy>());
  // A base class has a number of its own, so equal ids mean the same exact type, not a shared
  // base.
  EXPECT_NE(engine::componentTypeId<Shape>(), engine::componentTypeId<Round>());
}

TEST_F(ComponentLookupTest, AComponentMadeOutsideAnObjectIsStillKnownByItsType) {
  // Never added to an object, so it has no type number and the casts must work without one.
  auto loose = std::make_unique<Pointy>();
  engine::Component* asComponent = loose.get();
  EXPECT_EQ(asComponent->typeId(), engine::kNoComponentType);
  EXPECT_EQ(engine::componentCast<Shape>(asComponent), loose.get());
  EXPECT_EQ(engine::componentCast<Noted>(asComponent), static_cast<Noted*>(loose.get()));
  EXPECT_EQ(engine::componentCast<Round>(asComponent), nullptr);
}

TEST_F(ComponentLookupTest, ADestroyedComponentIsNoLongerFound) {
  engine::GameObject& o = scene().create("o");
  Round& round = o.add<Round>();
  Pointy& pointy = o.add<Pointy>();
  // No step follows: the lookups must pass over the component as soon as destroy returns, even
  // where it came first.
  scene().destroy(round);
  EXPECT_EQ(o.get<Shape>(), &pointy);
  EXPECT_EQ(o.get<Round>(), nullptr);
}

}  // namespace
