#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rodove::sdk {

// One daily local notification.
struct NotiData {
  int id = 0;
  // 0 to 23.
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
  // In file order.
  std::vector<NotiData> data;

  // The record of a JSON text with the field names as members; nothing when the text is not
  // such an object (logged). A missing member keeps its default; one of the wrong kind is
  // logged and keeps it too. `source` names the text in log lines.
  static std::optional<NotifyObject> fromJson(const std::string& text,
                                              const std::string& source = "notifications");
  // "[" + each entry as compact JSON, members in field order + "]"; no entries: "".
  std::string data2String() const;
  // The entries by their time "08:05"; of entries at the same time the first in list order.
  std::map<std::string, NotiData> getGroupNoti() const;
};

}  // namespace rodove::sdk
