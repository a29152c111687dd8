#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Myapi {

// One event the server did not take, waiting in the retry queue.
struct ObjectLog {
  // When it was first made (GameHelper::CurrentTimeMilisReal); also its age.
  std::int64_t logId = 0;
  // The whole request URL of the first attempt; a replay sends it unchanged.
  std::string url{};
  std::string jsonData{};
  // Raised before each replay.
  int tryCount = 0;
  // Which entry this is while the program runs (never written): a replay removes the entry it
  // sent, wherever it stands by then.
  std::uint64_t serial = 0;

  // The file's line, without its line feed: "logId;s;tryCount;s;url;s;jsonData".
  std::string toData() const;
  // A line back: split on the first three ";s;", so a body that holds ";s;" keeps it. Nothing
  // (logged as "mysdk: ex=...") when a part is missing or a number does not parse.
  static std::optional<ObjectLog> fromData(std::string_view line);
};

// `json` with each raw line break inside a string written as its JSON escape, and each one
// between values dropped: the same JSON, on one line of the queue file.
std::string withoutRawLineBreaks(std::string_view json);

}  // namespace Myapi
