#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rodove::sdk {

// One daily local notification.
struct NotiData {
  int id = 0;
  int hour = 0;
  // The minute.
  int minus = 0;
  // Passed to the helper library as it is.
  std::string repeat;
  std::string titleNoti;
  std::string msgNoti;
};

// The local-notification schedule the helper library is given: a version and its entries.
struct NotifyObject {
  int ver = 0;
  std::vector<NotiData> data;

  // The record of a JSON text with the field names as members; nothing when the text is not
  // such an object. A missing or wrong member keeps its default.
  static std::optional<NotifyObject> fromJson(const std::string& text);
  // "[" + each entry as compact JSON, members in field order + "]"; no entries: "".
  std::string data2String() const;
};

}  // namespace rodove::sdk
