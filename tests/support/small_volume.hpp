#pragma once

#include <cstddef>
#include <filesystem>

namespace testing_support {

// A tmpfs of a given size mounted on a fresh temporary folder, so that a test sees a truly
// full disk. Mounting needs privileges: check mounted() and skip when it is false.
class SmallVolume {
 public:
  explicit SmallVolume(std::size_t bytes);
  ~SmallVolume();
  SmallVolume(const SmallVolume&) = delete;
  SmallVolume& operator=(const SmallVolume&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return path_; }
  // Fills the volume up to `leftBytes` free with a file of its own; returns its path.
  std::filesystem::path fillLeaving(std::size_t leftBytes) const;

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

}  // namespace testing_support
