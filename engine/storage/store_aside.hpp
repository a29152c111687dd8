#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Setting a database file that is not a usable store aside, together with SQLite's companions
// (its "-wal" and "-shm"), under "<file>.corrupt-<utc ms>[-wal|-shm]". Nothing is ever
// deleted: the copy stays for whoever wants to recover it.
//
// The companions move first and the file last. A companion left behind beside a missing file
// would be dropped or replayed by the next open, so at no instant may the file be gone while
// its log is still in place; a kill between the renames leaves the file where it was, and the
// next start sets it aside again.

// Moves `file` and its companions aside; returns the new name of the file. Throws
// std::runtime_error when a rename fails, since a companion left behind would be replayed into
// a fresh store.
std::filesystem::path setStoreAside(const std::filesystem::path& file);

// A "-wal" or "-shm" without `file` beside it (left by an older build killed while it set a
// store aside) is moved next to the newest set-aside copy that lacks it, else under a fresh
// name, before a new store is created where SQLite would drop it. Returns the log's new name,
// or nothing when there was no orphan. Throws std::runtime_error when a rename fails.
std::optional<std::filesystem::path> setOrphanCompanionsAside(const std::filesystem::path& file);

}  // namespace engine
