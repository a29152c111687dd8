#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string_view>

namespace engine {

// Writes a whole file by replacement: the bytes go to a temporary file beside the target,
// every write, the fsync and the close are checked, and only then is it renamed over the
// target. A crash or a full disk leaves the old content or the new, never a mix, and a failed
// write leaves the old file untouched. Every file the program writes whole (screenshots, the
// data files, caches and queues) goes through here.
//
// The target must be a regular file or not exist yet; a symlink is followed to the regular
// file it names. Anything else there (a folder, a device, a FIFO, a socket, a dangling link)
// is refused, so "/dev/null" is never replaced by a file. The folder must exist.
//
// A replaced file keeps its permission bits; a new one gets `newFileMode`. Failures log one
// line naming the target and the reason, and return false. Any thread, for distinct targets.
bool replaceFile(const std::filesystem::path& target, std::string_view bytes,
                 mode_t newFileMode = 0600);

// True for the temporary names replaceFile makes ("." + name + ".tmp-XXXXXX"), so that a
// folder listing can hide one that a crash left behind.
bool isReplacementTempName(std::string_view fileName);

// Writes all of `bytes` to the open file `fd`, past short writes and interruptions. False
// with errno set when a write fails.
bool writeAllTo(int fd, std::string_view bytes);

}  // namespace engine
