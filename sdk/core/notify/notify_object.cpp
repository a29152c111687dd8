/*
 * Turns the text of a notification schedule into a record, and writes the record's entries back
 * out as a JSON array. Reading is tolerant: text that is no JSON object gives nothing, while a bad
 * member inside one keeps its default and a list entry that is no object is skipped. The version
 * is read but is not part of the written text.
 */
#include "sdk/core/notify/notify_object.hpp"

#include <nlohmann/json.hpp>

namespace rodove::sdk {
namespace {

// The stored type must match: "8" in quotes or 8.5 leaves an int at its default. A T other than
// int is read as a string.
template <class T>
void read(const nlohmann::json& object, const char* key, T& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if constexpr (std::is_same_v<T, int>) {
    if (it->is_number_integer()) out = it->get<int>();
  } else {
    if (it->is_string()) out = it->get<std::string>();
  }
}

}  // namespace

std::optional<NotifyObject> NotifyObject::fromJson(const std::string& text) {
  // The false turns parse exceptions off, so broken text comes back as a discarded value.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  NotifyObject result;
  read(root, "ver", result.ver);
  auto list = root.find("data");
  if (list != root.end() && list->is_array()) {
    for (const nlohmann::json& entry : *list) {
      if (!entry.is_object()) continue;
      NotiData d;
      read(entry, "id", d.id);
      read(entry, "hour", d.hour);
      read(entry, "minus", d.minus);
      read(entry, "repeat", d.repeat);
      read(entry, "titleNoti", d.titleNoti);
      read(entry, "msgNoti", d.msgNoti);
      result.data.push_back(std::move(d));
    }
  }
  return result;
}

std::string NotifyObject::data2String() const {
  if (data.empty()) return {};
  std::string out = "[";
  for (std::size_t i = 0; i < data.size(); ++i) {
    const NotiData& d = data[i];
    // ordered_json keeps the members in field order.
    nlohmann::ordered_json entry;
    entry["id"] = d.id;
    entry["hour"] = d.hour;
    entry["minus"] = d.minus;
    entry["repeat"] = d.repeat;
    entry["titleNoti"] = d.titleNoti;
    entry["msgNoti"] = d.msgNoti;
    if (i > 0) out += ",";
    out += entry.dump();
  }
  return out + "]";
}

}  // namespace rodove::sdk
