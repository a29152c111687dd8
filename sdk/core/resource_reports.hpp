#pragma once

#include <functional>
#include <string>

namespace rodove::sdk {

// One resource change as GameRes reports it.
struct ResourceChange {
  // GameRes::LevelCommon() when the change was made.
  int level = 0;
  // "source" for a gain of 1 or more, "sink" for anything else (a change of 0 included).
  std::string flowType;
  // The resource's key name ("gold").
  std::string resource;
  int amount = 0;
  // The amounts before and after; `after` is before + amount, not clamped at 0.
  int before = 0;
  int after = 0;
  // Where the change comes from ("win_battle").
  std::string description;
};

// The seam between the resource store and analytics. A change goes to the attribution
// analytics (AdjustHelper: ResGet or ResSpend with {"gold": amount, "des": description}) and
// to the event log (LogEventApi::logResource); a recorder, once set, takes the changes
// instead (tests). Main thread.
class ResourceReports {
 public:
  using Recorder = std::function<void(const ResourceChange&)>;

  // May throw what the analytics throw; GameRes catches it.
  static void Send(const ResourceChange& change);
  // Replaces the sending until the engine's statics are reset; an empty one restores it.
  static void Record(Recorder recorder);
};

}  // namespace rodove::sdk
