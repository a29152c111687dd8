/*
 * Answers whether the network is reachable from the first source that is set: the fixed answer,
 * then the injected probe, then the machine's routing table checked against its live interfaces.
 * The first two live in one shared state that a statics reset clears.
 */
#include "engine/net/reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/statics.hpp"

namespace engine {
namespace {

struct State {
  std::optional<bool> fixed;
  Reachability::Probe probe;
};

State& state() {
  static State s;
  // A function-local static, so the reset hook is registered once, on first use.
  static const bool registered = Statics::onReset([] { s = State{}; });
  (void)registered;
  return s;
}

// Interfaces that are up and are not the loopback.
std::set<std::string> liveInterfaces() {
  std::set<std::string> names;
  ifaddrs* list = nullptr;
  // On failure the set is empty, so no route can match and the answer is false.
  if (getifaddrs(&list) != 0) return names;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if ((a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK) && a->ifa_name) {
      // getifaddrs lists an interface once per address; the set folds the repeats.
      names.insert(a->ifa_name);
    }
  }
  freeifaddrs(list);
  return names;
}

}  // namespace

bool Reachability::isReachable() {
  const State& s = state();
  // Tests whether an answer is set, not its value: a fixed false returns false here and never
  // reaches the probe.
  if (s.fixed) return *s.fixed;
  if (s.probe) return s.probe();
  return desktopHasRoute();
}

void Reachability::setOverride(std::optional<bool> reachable) {
  state().fixed = reachable;
}

void Reachability::setProbe(Probe probe) {
  state().probe = std::move(probe);
}

bool Reachability::desktopHasRoute() {
  // Columns: Iface Destination Gateway Flags ...; the default route has destination 0.
  std::ifstream routes("/proc/net/route");
  if (!routes) return false;
  const std::set<std::string> live = liveInterfaces();
  std::string line;
  std::getline(routes, line);  // the header
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string iface, destination;
    if (!(fields >> iface >> destination)) continue;
    // A default route on an interface that is down does not count, but later rows may still match.
    if (destination == "00000000" && iface != "lo" && live.count(iface)) return true;
  }
  return false;
}

}  // namespace engine
