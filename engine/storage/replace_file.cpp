#include "engine/storage/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMarker = ".tmp-";
// Room left for the temporary name's dot and marker within the usual 255-byte name limit.
constexpr std::size_t kMaxTempStem = 200;

struct Target {
  fs::path path;                   // the regular file to replace (links followed)
  std::optional<mode_t> keptMode;  // the permission bits of the file replaced
};

void logFailure(const fs::path& target, const std::string& reason) {
  logError("cannot write " + target.string() + ": " + reason);
}

// What is at `requested`, links followed; nothing (logged) when it may not be replaced.
std::optional<Target> resolveTarget(const fs::path& requested) {
  struct stat link {};
  if (::lstat(requested.c_str(), &link) != 0) {
    if (errno == ENOENT) return Target{requested, std::nullopt};
    logFailure(requested, std::strerror(errno));
    return std::nullopt;
  }
  fs::path path = requested;
  struct stat info = link;
  if (S_ISLNK(link.st_mode)) {
    std::error_code ec;
    path = fs::canonical(requested, ec);
    if (ec || ::stat(path.c_str(), &info) != 0) {
      logFailure(requested, "it is a symbolic link to nothing that can be written");
      return std::nullopt;
    }
  }
  if (!S_ISREG(info.st_mode)) {
    logFailure(requested, "something that is not a regular file is in the way");
    return std::nullopt;
  }
  return Target{path, info.st_mode & 07777};
}

// Makes a finished rename survive a power cut. Best effort: some file systems cannot sync a
// folder, and the rename itself has already succeeded.
void syncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool replaceFile(const fs::path& requested, std::string_view bytes, mode_t newFileMode) {
  if (requested.filename().empty()) {
    logFailure(requested, "it names no file");
    return false;
  }
  const std::optional<Target> target = resolveTarget(requested);
  if (!target) return false;

  const fs::path dir = target->path.parent_path();
  const std::string stem = target->path.filename().string().substr(0, kMaxTempStem);
  std::string temp =
      ((dir.empty() ? fs::path(".") : dir) / ("." + stem + std::string(kTempMarker) + "XXXXXX"))
          .string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    logFailure(requested, std::strerror(errno));
    return false;
  }
  // fsync before the rename: otherwise a power cut could leave the new name on empty content.
  bool ok = ::fchmod(fd, target->keptMode.value_or(newFileMode)) == 0 && writeAllTo(fd, bytes) &&
            ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), target->path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    logFailure(requested, std::strerror(error));
    return false;
  }
  syncFolder(dir.empty() ? fs::path(".") : dir);
  return true;
}

bool writeAllTo(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool isReplacementTempName(std::string_view fileName) {
  return fileName.starts_with('.') && fileName.find(kTempMarker) != std::string_view::npos;
}

}  // namespace engine
