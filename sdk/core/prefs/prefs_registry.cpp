#include "sdk/core/prefs/prefs_registry.hpp"

#include <deque>
#include <mutex>

namespace rodove::sdk {
namespace {

struct Registry {
  std::mutex mutex;
  // A deque, so that find() can hand out pointers that stay valid as keys are declared.
  std::deque<PrefsRegistry::Entry> entries;  // guarded by mutex
  std::vector<std::string> conflicts;        // guarded by mutex
};

// Declarations run while the program's statics are built; a function-local registry exists
// before the first of them, whatever the order of the files.
Registry& registry() {
  static Registry r;
  return r;
}

std::string describe(const PrefsRegistry::Entry& e) {
  return "\"" + e.key + (e.family ? "<name>" : "") + "\" (" + PrefsRegistry::kindName(e.kind) +
         ", default " + e.defaultText + ")";
}

}  // namespace

bool PrefsRegistry::declare(Entry entry) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  for (const Entry& known : r.entries) {
    if (known.key != entry.key) continue;
    if (known.kind == entry.kind && known.defaultText == entry.defaultText &&
        known.family == entry.family) {
      return true;
    }
    r.conflicts.push_back("stored key " + describe(entry) + " clashes with its first declaration " +
                          describe(known));
    return false;
  }
  r.entries.push_back(std::move(entry));
  return true;
}

std::vector<PrefsRegistry::Entry> PrefsRegistry::entries() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return {r.entries.begin(), r.entries.end()};
}

const PrefsRegistry::Entry* PrefsRegistry::find(std::string_view key) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const Entry* best = nullptr;
  for (const Entry& e : r.entries) {
    if (!e.family && e.key == key) return &e;
    if (e.family && key.starts_with(e.key) && (!best || e.key.size() > best->key.size())) {
      best = &e;
    }
  }
  return best;
}

std::vector<std::string> PrefsRegistry::conflicts() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.conflicts;
}

const char* PrefsRegistry::kindName(PrefsKind kind) {
  switch (kind) {
    case PrefsKind::Int:
      return "int";
    case PrefsKind::Float:
      return "float";
    case PrefsKind::String:
      return "string";
  }
  return "?";
}

}  // namespace rodove::sdk
