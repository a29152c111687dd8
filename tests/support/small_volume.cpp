/*
 * Mounts a tmpfs of the requested size for a test and can fill it with real bytes. The constructor
 * records whether the mount worked, and the destructor detaches it before removing the folder.
 */
#include "tests/support/small_volume.hpp"

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <fstream>
#include <string>
#include <system_error>

#include "tests/support/engine_test.hpp"

namespace testing_support {

SmallVolume::SmallVolume(std::size_t bytes) : path_(makeTempDir("dunvale-volume-")) {
  const std::string size = "size=" + std::to_string(bytes) + ",mode=0755";
  mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
}

SmallVolume::~SmallVolume() {
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SmallVolume::fillLeaving(std::size_t leftBytes) const {
  const std::filesystem::path filler = path_ / "filler";
  struct statvfs info {};
  ::statvfs(path_.c_str(), &info);
  const std::size_t free = static_cast<std::size_t>(info.f_bavail) * info.f_frsize;
  std::ofstream out(filler, std::ios::binary | std::ios::app);
  const std::string block(4096, 'f');
  // Writes whole 4096-byte blocks, so by this count up to 4095 bytes beyond leftBytes stay free;
  // adding on the left avoids unsigned wrap when leftBytes exceeds the free space.
  for (std::size_t written = 0; written + leftBytes + block.size() <= free;
       written += block.size()) {
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  return filler;
}

}  // namespace testing_support
