/*
 * Fixes the exact JSON text of a player record and the rules for reading it back. WriteUserData
 * gives one compact text, and ReadUserData gives an optional record together with a reason in the
 * error string when it has none. Missing and null fields are tolerated and keep the values of a
 * new record, but one field of the wrong kind makes the whole text unreadable.
 */
#include "match/data/user_data_json.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

using Battle::ReadUserData;
using Battle::SkinInfo;
using Battle::Stats;
using Battle::UserData;
using Battle::WriteUserData;

TEST(UserDataJsonTest, ANewRecordIsWrittenExactlyInFieldOrder) {
  // The whole text is compared, so the field names, their order, the absence of spaces and the
  // empty lists written as [] are all part of the stored format.
  EXPECT_EQ(WriteUserData(UserData{}),
            R"({"stats":{"level":2,"healthLevel":1,"strengthLevel":1},"skinInfos":[],)"
            R"("weaponsOwned":[],"currentWeapon":0})");
}

TEST(UserDataJsonTest, AFullRecordIsWrittenExactlyAndReadsBackTheSame) {
  UserData data;
  data.stats = Stats(5, 3, 2);
  data.skinInfos = {SkinInfo{5, "Ninja"}, SkinInfo{12, "Shadow"}};
  // Deliberately not in ascending order: the list must be written and read in the order it has,
  // not sorted.
  data.weaponsOwned = {5, 1};
  data.currentWeapon = 1;
  const std::string text = WriteUserData(data);
  EXPECT_EQ(text, R"({"stats":{"level":5,"healthLevel":3,"strengthLevel":2},)"
                  R"("skinInfos":[{"id":5,"skinName":"Ninja"},{"id":12,"skinName":"Shadow"}],)"
                  R"("weaponsOwned":[5,1],"currentWeapon":1})");
  const auto read = ReadUserData(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, data);
}

TEST(UserDataJsonTest, MissingOrNullFieldsKeepTheNewRecordsValuesAndUnknownOnesAreIgnored) {
  struct Case {
    const char* text;
    Stats stats;
    std::vector<SkinInfo> skins;
    std::vector<int> weapons;
    int current;
  };
  // Defaults apply field by field, inside nested objects too: {"stats":{"level":7}} gives Stats(7,
  // 1, 1), not a failure. A skin without an id gets 0, and one without a name gets an empty name.
  const Case cases[] = {
      {"{}", Stats(2, 1, 1), {}, {}, 0},
      {R"({"stats":{"level":7}})", Stats(7, 1, 1), {}, {}, 0},
      {R"({"stats":{"healthLevel":4,"strengthLevel":3},"currentWeapon":2})",
       Stats(2, 4, 3),
       {},
       {},
       2},
      {R"({"stats":null,"skinInfos":null,"weaponsOwned":null,"currentWeapon":null})",
       Stats(2, 1, 1),
       {},
       {},
       0},
      {R"({"skinInfos":[{"skinName":"Red"},{"id":3}]})",
       Stats(2, 1, 1),
       {SkinInfo{0, "Red"}, SkinInfo{3, ""}},
       {},
       0},
      // A later version's extra fields.
      {R"({"weaponsOwned":[3],"gems":40,"stats":{"level":3,"rune":2},"pets":[{"id":1}]})",
       Stats(3, 1, 1),
       {},
       {3},
       0},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto read = ReadUserData(c.text, &error);
    ASSERT_TRUE(read.has_value()) << c.text << ": " << error;
    EXPECT_EQ(read->stats, c.stats) << c.text;
    EXPECT_EQ(read->skinInfos, c.skins) << c.text;
    EXPECT_EQ(read->weaponsOwned, c.weapons) << c.text;
    EXPECT_EQ(read->currentWeapon, c.current) << c.text;
  }
}

TEST(UserDataJsonTest, TextsThatDoNotFitTheRecordGiveNoneWithAReason) {
  // Broken or cut-off JSON comes first, then valid JSON that is not an object, then fields of the
  // wrong kind. Numbers must be whole and fit 32 bits: 3000000000 is above 2147483647, so it is
  // refused, not wrapped. Nor does true pass for 1.
  const char* damaged[] = {
      "",
      "not json",
      R"({"stats":{"level":2,"healthLev)",
      "[]",
      "null",
      "42",
      R"({"stats":"strong"})",
      R"({"stats":{"level":"2"}})",
      R"({"currentWeapon":2.5})",
      R"({"currentWeapon":3000000000})",
      R"({"currentWeapon":-3000000000})",
      R"({"currentWeapon":true})",
      R"({"weaponsOwned":[1,"2"]})",
      R"({"weaponsOwned":{"0":1}})",
      R"({"skinInfos":{}})",
      R"({"skinInfos":["Red"]})",
      R"({"skinInfos":[{"id":1,"skinName":7}]})",
  };
  for (const char* text : damaged) {
    std::string error;
    EXPECT_FALSE(ReadUserData(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(UserDataJsonTest, TheThirtyTwoBitLimitsThemselvesRead) {
  const auto read =
      ReadUserData(R"({"stats":{"level":2147483647,"healthLevel":-2147483648},"currentWeapon":0})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->stats.level, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so -2147483648 would not be
  // an int literal.
  EXPECT_EQ(read->stats.healthLevel, -2147483647 - 1);
}

}  // namespace
