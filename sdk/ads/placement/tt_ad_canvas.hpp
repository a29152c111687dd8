#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
}

// One of the maker's default billboard ads: its pictures (loaded ones in the same order) and
// its store link.
struct TTAdCanvas {
  std::vector<std::string> urlImgs;
  std::string urlStore;
  std::vector<std::shared_ptr<const engine::Image>> textures;
};

// The default ads of one billboard size, and the next one to use.
struct TTWithTypeAdcanvas {
  int idx = 0;
  std::vector<TTAdCanvas> list;
};
