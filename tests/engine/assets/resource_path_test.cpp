/*
 * Runs a table of resource paths through the validity check: plain relative paths and dotted names
 * pass, while parent steps, a leading slash, backslashes and an empty path are refused.
 */
#include "engine/assets/resource_path.hpp"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* path;
  bool valid;
};

TEST(ResourcePathTest, RefusesPathsThatCouldLeaveTheAssetsFolder) {
  const PathCase cases[] = {
      {"Popup/PopupRate", true},
      {"Level/Lv 3", true},
      {"LocalNotify/Android/dataNotify", true},
      {"Flags/us.png", true},
      {"a..b/c", true},  // dots inside a name are fine
      {"..", false},
      {"../x", false},
      {"Level/..", false},
      {"Level/../../x", false},
      {"/etc/passwd", false},
      {"Level\\..\\x", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::resource_path::isValid(c.path), c.valid) << c.path;
  }
  // The explicit length keeps the zero byte in the view; without it the view would end after "a".
  EXPECT_FALSE(engine::resource_path::isValid(std::string_view("a\0b", 3)));
}

}  // namespace
