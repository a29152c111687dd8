#include "engine/storage/bounded_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string sizeText(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMiB = 1024 * 1024;
  constexpr std::uintmax_t kKiB = 1024;
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

BoundedFileRead refused(std::string why) {
  BoundedFileRead result;
  result.error = std::move(why);
  return result;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

BoundedFileRead readBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return refused(std::strerror(errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    return refused(std::strerror(errno));
  }
  if (!S_ISREG(info.st_mode)) return refused("not a regular file");
  const std::string tooLarge = "larger than " + sizeText(maxBytes);
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return refused(tooLarge);

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refused(std::strerror(errno));
    if (n == 0) break;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return refused(tooLarge);
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  BoundedFileRead result;
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace engine
