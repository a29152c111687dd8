#pragma once

#include <list>
#include <utility>

struct _TTF_Font;

namespace engine {

// The game's one font (DejaVu Sans), opened once per point size. Fonts are opened on demand
// and the least recently used sizes are closed, since zoom tweens can ask for a new size
// every frame. Main thread.
class FontCache {
 public:
  static constexpr int kMinPoints = 1;
  static constexpr int kMaxPoints = 512;
  static constexpr std::size_t kMaxOpen = 16;

  // The cache shared by text measurement and every painter.
  static FontCache& shared();

  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  // Null (logged once) when the font file cannot be opened; callers then estimate or skip.
  _TTF_Font* font(int points);
  void closeAll();

 private:
  std::list<std::pair<int, _TTF_Font*>> open_;  // most recently used first
  bool ttfStarted_ = false;
  bool failureLogged_ = false;
};

}  // namespace engine
