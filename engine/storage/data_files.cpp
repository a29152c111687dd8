#include "engine/storage/data_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/replace_file.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Read and write for the owner, nothing for group or others.
constexpr mode_t kFileMode = 0600;

std::string errorText(int error) {
  return std::strerror(error);
}

}  // namespace

DataFiles::DataFiles(fs::path root) : root_(std::move(root)) {}

DataFiles DataFiles::persistent() {
  if (!Engine::exists()) throw std::logic_error("DataFiles::persistent(): no engine is running");
  return DataFiles(Engine::current().dataPath());
}

std::optional<fs::path> DataFiles::fullPath(std::string_view relPath) const {
  if (relPath.find('\0') != std::string_view::npos) {
    logWarning("data files: refused a path with a NUL character");
    return std::nullopt;
  }
  // Joining a path that starts with "/" would replace root_ instead of extending it, so all
  // leading slashes go first: "//caches/a" becomes "caches/a".
  const std::size_t start = relPath.find_first_not_of('/');
  const std::string_view inside =
      start == std::string_view::npos ? std::string_view() : relPath.substr(start);
  const fs::path rel(inside);
  // Compares whole components, so "a/../b" is refused while "a..b" passes as an ordinary name.
  for (const fs::path& part : rel) {
    if (part == "..") {
      logWarning("data files: refused '" + std::string(relPath) +
                 "', which would leave the data folder");
      return std::nullopt;
    }
  }
  // Empty input and "/" both give root_ itself; write and remove test for that result.
  return inside.empty() ? root_ : root_ / rel;
}

std::optional<std::string> DataFiles::read(std::string_view relPath) const {
  auto full = fullPath(relPath);
  if (!full) return std::nullopt;
  std::error_code ec;
  // A missing file or a folder gives nothing without a log line; only a file that is there but
  // cannot be read is logged.
  if (!fs::is_regular_file(*full, ec)) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  std::string content;
  if (in) content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    logError("data files: cannot read " + full->string());
    return std::nullopt;
  }
  // An empty file gives an empty string, which callers can tell from nothing.
  return content;
}

bool DataFiles::write(std::string_view relPath, std::string_view data) const {
  auto full = fullPath(relPath);
  if (!full) return false;
  if (*full == root_) {
    logWarning("data files: refused to write '" + std::string(relPath) + "', which names no file");
    return false;
  }
  return replaceFile(*full, data, kFileMode);
}

bool DataFiles::appendLine(std::string_view relPath, std::string_view line) const {
  const std::optional<std::string> failure = tryAppendLine(relPath, line);
  if (failure) logError("data files: " + *failure);
  return !failure;
}

std::optional<std::string> DataFiles::tryAppendLine(std::string_view relPath,
                                                    std::string_view line) const {
  auto full = fullPath(relPath);
  if (!full) return "refused the path '" + std::string(relPath) + "'";
  const std::string failedTo = "cannot append to " + full->string() + ": ";
  const int fd = ::open(
      full->c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
      kFileMode);
  if (fd < 0) {
    // ELOOP: a symlink; ENXIO: a FIFO that nobody reads.
    const int error = errno;
    return failedTo + (error == ELOOP || error == ENXIO ? "not a regular file" : errorText(error));
  }
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    const int error = errno;
    ::close(fd);
    return failedTo + errorText(error);
  }
  if (!S_ISREG(before.st_mode)) {
    ::close(fd);
    return failedTo + "not a regular file";
  }
  std::string text;
  text.reserve(line.size() + 2);
  char last = '\n';
  if (before.st_size > 0 && ::pread(fd, &last, 1, before.st_size - 1) != 1) last = '\n';
  if (last != '\n') text.push_back('\n');
  text.append(line).push_back('\n');
  bool ok = writeAllTo(fd, text);
  int error = errno;
  if (!ok) {
    // A half-written line would be read back as a damaged record: cut it off again. This
    // file has one writer, so nobody else's line can be behind ours.
    if (::ftruncate(fd, before.st_size) != 0) {
      logError("data files: cannot undo a partial line in " + full->string());
    }
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) return failedTo + errorText(error);
  return std::nullopt;
}

std::vector<std::string> DataFiles::list(std::string_view relDir) const {
  std::vector<std::string> names;
  auto full = fullPath(relDir);
  if (!full) return names;
  std::error_code ec;
  if (!fs::is_directory(*full, ec)) return names;
  for (fs::directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
    // Separate from ec, so that one entry whose type cannot be read is skipped without ending the
    // loop.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (!engine::isReplacementTempName(name)) names.push_back(std::move(name));
  }
  if (ec) logError("data files: cannot list " + full->string() + ": " + ec.message());
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

bool DataFiles::remove(std::string_view relPath) const {
  auto full = fullPath(relPath);
  if (!full) return false;
  if (*full == root_) {
    logWarning("data files: refused to remove the data folder itself");
    return false;
  }
  std::error_code ec;
  // A missing target returns false with ec clear, so it is not logged; a folder that still has
  // entries sets ec.
  bool removed = fs::remove(*full, ec);
  if (ec) {
    logError("data files: cannot remove " + full->string() + ": " + ec.message());
    return false;
  }
  return removed;
}

bool DataFiles::makeDirs(std::string_view relDir) const {
  auto full = fullPath(relDir);
  if (!full) return false;
  std::error_code ec;
  // The return value is also false when the folder already exists, so success is judged by the
  // check below.
  fs::create_directories(*full, ec);
  std::error_code typeError;
  if (ec || !fs::is_directory(*full, typeError)) {
    logError("data files: cannot create the folder " + full->string() +
             (ec ? ": " + ec.message() : ": a file of that name is in the way"));
    return false;
  }
  return true;
}

bool DataFiles::exists(std::string_view relPath) const {
  auto full = fullPath(relPath);
  if (!full) return false;
  std::error_code ec;
  // An error while looking, such as a denied permission, also counts as not existing.
  return fs::exists(*full, ec);
}

}  // namespace engine
