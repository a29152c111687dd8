#include "tests/support/assets_overlay.hpp"

#include <fstream>

#include "engine/assets/resources.hpp"
#include "tests/support/engine_test.hpp"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// `into` gets one link per entry of `from`.
void linkEntries(const fs::path& from, const fs::path& into) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    fs::create_symlink(entry.path(), into / entry.path().filename());
  }
}

}  // namespace

AssetsOverlay::AssetsOverlay()
    : source_(fs::absolute(engine::Resources::assetsDir())), dir_(makeTempDir("dunvale-assets-")) {
  linkEntries(source_, dir_);
}

AssetsOverlay::~AssetsOverlay() {
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

void AssetsOverlay::replace(const std::string& path, const std::string& text) {
  const fs::path relative(path);
  fs::path from = source_;
  fs::path into = dir_;
  // Each folder on the way becomes a real one, so the file can be swapped inside it.
  for (const fs::path& part : relative.parent_path()) {
    from /= part;
    into /= part;
    if (fs::is_symlink(into)) {
      fs::remove(into);
      fs::create_directory(into);
      linkEntries(from, into);
    }
  }
  const fs::path file = dir_ / relative;
  fs::remove(file);
  std::ofstream(file) << text;
}

}  // namespace testing_support
