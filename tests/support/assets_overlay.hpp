#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The game's assets seen through a temporary folder in which a test replaces a few files;
// everything else links to the real ones. Use it with `engine::Resources::setAssetsDir`.
class AssetsOverlay {
 public:
  AssetsOverlay();
  ~AssetsOverlay();
  AssetsOverlay(const AssetsOverlay&) = delete;
  AssetsOverlay& operator=(const AssetsOverlay&) = delete;

  // `path` is relative to the assets folder, e.g. "data/mistery_cards.json".
  void replace(const std::string& path, const std::string& text);
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path source_;
  std::filesystem::path dir_;
};

}  // namespace testing_support
