#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Myapi {

// An event's body: a compact JSON object with its keys in the order added. Numbers are
// decimal integers; texts are JSON-escaped, so a quote or a line break in a `where` cannot
// end the text or the line, while a plain text comes out byte for byte.
//   EventLogBody().number("level", 3).text("where", "menu").close()
//   gives {"level":3,"where":"menu"}
class EventLogBody {
 public:
  EventLogBody& number(std::string_view key, std::int64_t value);
  EventLogBody& text(std::string_view key, std::string_view value);
  std::string close() const;

 private:
  void key(std::string_view name);
  std::string text_;
};

}  // namespace Myapi
