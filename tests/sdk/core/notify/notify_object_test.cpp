#include "sdk/core/notify/notify_object.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::NotiData;
using rodove::sdk::NotifyObject;
using testing_support::EngineTest;

class NotifyObjectTest : public EngineTest {};

TEST_F(NotifyObjectTest, TheScheduleTextIsEmptyWithoutEntriesAndACompactListWithThem) {
  EXPECT_EQ(NotifyObject{}.data2String(), "");
  NotifyObject schedule{.ver = 3,
                        .data = {{1, 8, 5, "daily", "Up", "Fight"}, {2, 19, 0, "", "A \"b\"", ""}}};
  EXPECT_EQ(schedule.data2String(),
            R"([{"id":1,"hour":8,"minus":5,"repeat":"daily","titleNoti":"Up","msgNoti":"Fight"},)"
            R"({"id":2,"hour":19,"minus":0,"repeat":"","titleNoti":"A \"b\"","msgNoti":""}])");
}

TEST_F(NotifyObjectTest, TheTextIsReadInFileOrderAndAFieldOfTheWrongKindKeepsItsDefault) {
  const auto schedule = NotifyObject::fromJson(
      R"({"ver":4,"data":[{"id":7,"hour":"eight","minus":15,"repeat":"daily",)"
      R"("titleNoti":"T","msgNoti":"M"},{"id":8,"hour":21}]})");
  ASSERT_TRUE(schedule);
  EXPECT_EQ(schedule->ver, 4);
  ASSERT_EQ(schedule->data.size(), 2u);
  EXPECT_EQ(schedule->data[0].id, 7);
  EXPECT_EQ(schedule->data[0].hour, 0);
  EXPECT_EQ(schedule->data[0].minus, 15);
  EXPECT_EQ(schedule->data[0].msgNoti, "M");
  EXPECT_EQ(schedule->data[1].id, 8);
  EXPECT_EQ(schedule->data[1].hour, 21);
  EXPECT_TRUE(engine::Log::contains("\"hour\" should be"));
}

TEST_F(NotifyObjectTest, ATextThatIsNotAnObjectIsNoSchedule) {
  for (const char* text : {"", "[1,2]", "{\"ver\":", "7"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(NotifyObject::fromJson(text));
  }
  EXPECT_TRUE(engine::Log::contains("mysdk: notifications is not a JSON object"));
}

TEST_F(NotifyObjectTest, EntriesAreGroupedByTheirTimeAndTheFirstOfATimeIsKept) {
  const NotifyObject schedule{
      .data = {{1, 8, 5, "", "first", ""}, {2, 19, 30, "", "", ""}, {3, 8, 5, "", "second", ""}}};
  const auto groups = schedule.getGroupNoti();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.at("08:05").titleNoti, "first");
  EXPECT_EQ(groups.at("19:30").id, 2);
}

}  // namespace
