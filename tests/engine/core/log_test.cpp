#include "engine/core/log.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/control_escape.hpp"

namespace {

TEST(ControlEscapeTest, ControlCharactersAndTheBackslashAreWrittenOutAndTheRestIsKept) {
  const struct {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"plain text, \"quoted\" kept", "plain text, \"quoted\" kept"},
      {"a\nb", "a\\nb"},
      {"a\\nb", "a\\\\nb"},
      {"\\", "\\\\"},
      {"cr\r tab\t", "cr\\r tab\\t"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\x1b[2Jclear", "\\x1b[2Jclear"},
      {"del\x7f", "del\\x7f"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(engine::escapeControls(c.text), c.escaped);
  }
}

TEST(LogTest, AnOutsideTextWithALineFeedStaysOnItsOwnLine) {
  engine::Log::clear();
  engine::Log::setPrinting(true);
  engine::Log::setPrintLevel(engine::LogLevel::Warning);
  testing::internal::CaptureStderr();
  engine::logWarning("campaign=summer\n[error] forged line");
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "[warning] campaign=summer\\n[error] forged line\n");
  const auto entries = engine::Log::entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].text, "campaign=summer\\n[error] forged line");
  engine::Log::clear();
}

}  // namespace
