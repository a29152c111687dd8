/*
 * Sends a resource change to two analytics calls, or hands it to a recorder that stands in for
 * both. The recorder is one shared static, emptied when the engine's statics are reset. The
 * attribution event goes first, so if it throws, the event log does not get the change.
 */
#include "sdk/core/resource_reports.hpp"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/statics.hpp"
#include "sdk/core/analytics/adjust_helper.hpp"
#include "sdk/core/api/log_event_api.hpp"

namespace rodove::sdk {
namespace {

// The item id the event log is given for every resource.
constexpr int kItemId = 1;

ResourceReports::Recorder& recorder() {
  static ResourceReports::Recorder r;
  static const bool registered = engine::Statics::onReset([] { r = nullptr; });
  (void)registered;
  return r;
}

}  // namespace

void ResourceReports::Send(const ResourceChange& change) {
  if (const Recorder& r = recorder()) {
    r(change);
    return;
  }
  // The amount goes under "gold" for every resource.
  const std::map<std::string, std::string> params{{"gold", fmt::format("{}", change.amount)},
                                                  {"des", change.description}};
  // A flowType other than "source" counts as spending: 5 gold with "source" goes out as ResGet,
  // with "sink" as ResSpend.
  const bool gain = change.flowType == "source";
  AdjustHelper::LogEvent(gain ? AdjustEventName::ResGet : AdjustEventName::ResSpend, params);
  Myapi::LogEventApi::Instance().logResource(change.level, change.flowType, change.resource,
                                             kItemId, change.resource, change.amount, change.before,
                                             change.after, change.description);
}

void ResourceReports::Record(Recorder r) {
  recorder() = std::move(r);
}

}  // namespace rodove::sdk
