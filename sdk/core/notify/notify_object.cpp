#include "sdk/core/notify/notify_object.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/core/log.hpp"

namespace rodove::sdk {

std::optional<NotifyObject> NotifyObject::fromJson(const std::string& text,
                                                   const std::string& source) {
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::logWarning(fmt::format("mysdk: {} is not a JSON object", source));
    return std::nullopt;
  }
  const engine::ContentRecord record(std::move(root), source);
  NotifyObject result;
  result.ver = record.integer("ver", result.ver);
  // An absent list is an empty schedule, not a fault.
  if (!record.has("data")) return result;
  for (const engine::ContentRecord& entry : record.list("data")) {
    NotiData d;
    d.id = entry.integer("id", d.id);
    d.hour = entry.integer("hour", d.hour);
    d.minus = entry.integer("minus", d.minus);
    d.repeat = entry.text("repeat", d.repeat);
    d.titleNoti = entry.text("titleNoti", d.titleNoti);
    d.msgNoti = entry.text("msgNoti", d.msgNoti);
    result.data.push_back(std::move(d));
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

std::map<std::string, NotiData> NotifyObject::getGroupNoti() const {
  std::map<std::string, NotiData> groups;
  for (const NotiData& d : data) {
    // emplace keeps the first entry of a time.
    groups.emplace(fmt::format("{:02}:{:02}", d.hour, d.minus), d);
  }
  return groups;
}

}  // namespace rodove::sdk
