/*
 * Moves a database file out of the way by renaming it and its companions to one shared, stamped
 * name. SQLite finds a log by the file's name plus a suffix, so the set still belongs together
 * afterwards. setStoreAside() handles a file that is there, setOrphanCompanionsAside() a log whose
 * file is gone. The first rename that fails throws, and what has moved by then stays moved.
 */
#include "engine/storage/store_aside.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/wall_clock.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// SQLite's companions of a database file in write-ahead-log mode, the log first.
constexpr const char* kCompanions[] = {"-wal", "-shm"};
constexpr const char* kAsideMarker = ".corrupt-";

// Appends without a separator, "kv.db" to "kv.db-wal"; the / operator would name a child instead.
fs::path withSuffix(const fs::path& file, const std::string& suffix) {
  fs::path out = file;
  out += suffix;
  return out;
}

// Looks at a link itself, so that a dangling one still counts as a name in use.
bool present(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// "<file>.corrupt-<ms>" for the first millisecond from now whose names are all free.
fs::path freeAsideName(const fs::path& file) {
  for (std::int64_t stamp = WallClock::current().utcMilliseconds();; ++stamp) {
    const fs::path aside = withSuffix(file, kAsideMarker + std::to_string(stamp));
    bool taken = present(aside);
    for (const char* companion : kCompanions)
      taken = taken || present(withSuffix(aside, companion));
    if (!taken) return aside;
  }
}

void renameOrThrow(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    throw std::runtime_error("key-value store: cannot move " + from.string() + " aside to " +
                             to.string() + ": " + ec.message());
  }
}

void moveCompanions(const fs::path& file, const fs::path& aside) {
  for (const char* companion : kCompanions) {
    if (present(withSuffix(file, companion))) {
      renameOrThrow(withSuffix(file, companion), withSuffix(aside, companion));
    }
  }
}

// The set-aside copy of `file` with the largest stamp that has no companion beside it.
std::optional<fs::path> newestLoneAside(const fs::path& file) {
  const std::string prefix = file.filename().string() + kAsideMarker;
  std::optional<fs::path> best;
  std::int64_t bestStamp = -1;
  std::error_code ec;
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string digits = name.substr(prefix.size());
    // Skips the companions themselves, whose names go on after the stamp, as in
    // "kv.db.corrupt-5000-wal".
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    bool paired = false;
    for (const char* companion : kCompanions)
      paired = paired || present(withSuffix(it->path(), companion));
    // This copy has a log or index of its own, which the orphan would overwrite.
    if (paired) continue;
    const std::int64_t stamp = std::stoll(digits);
    // Compared as numbers, since as text "999" would sort after "1000".
    if (stamp > bestStamp) {
      bestStamp = stamp;
      best = it->path();
    }
  }
  return best;
}

}  // namespace

// `file` itself must exist: only the companions are checked for, and a missing file makes the last
// rename throw.
fs::path setStoreAside(const fs::path& file) {
  const fs::path aside = freeAsideName(file);
  moveCompanions(file, aside);
  renameOrThrow(file, aside);
  return aside;
}

std::optional<fs::path> setOrphanCompanionsAside(const fs::path& file) {
  // With the file present, the log is its own and stays.
  if (present(file) || !present(withSuffix(file, "-wal"))) return std::nullopt;
  // freeAsideName() runs even when a lone copy was found; it only looks for a name and creates
  // nothing.
  const fs::path aside = newestLoneAside(file).value_or(freeAsideName(file));
  moveCompanions(file, aside);
  return withSuffix(aside, "-wal");
}

}  // namespace engine
