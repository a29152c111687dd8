/*
 * Serves open fonts by point size from a list ordered by use. A hit moves to the front; a miss
 * starts SDL_ttf if needed, opens the size and may close the one at the back. Returned pointers
 * stay owned by the cache and die on eviction or closeAll.
 */
#include "engine/render/sdl/font_cache.hpp"

#include <algorithm>
#include <string>

#include <SDL_ttf.h>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

#ifndef DUNVALE_FONT
#define DUNVALE_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace engine {

FontCache& FontCache::shared() {
  static FontCache cache;
  static const bool registered = Statics::onReset([] { cache.closeAll(); });
  (void)registered;
  return cache;
}

FontCache::~FontCache() {
  closeAll();
}

TTF_Font* FontCache::font(int points) {
  points = std::clamp(points, kMinPoints, kMaxPoints);
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->first == points) {
      // Splicing relinks the node without invalidating the iterator, so it->second is still
      // readable.
      open_.splice(open_.begin(), open_, it);
      return it->second;
    }
  }
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      if (!failureLogged_) logError(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
      failureLogged_ = true;
      return nullptr;
    }
    ttfStarted_ = true;
  }
  TTF_Font* f = TTF_OpenFont(DUNVALE_FONT, points);
  if (!f) {
    if (!failureLogged_) {
      logError(std::string("text: cannot open the font ") + DUNVALE_FONT + ": " + TTF_GetError());
    }
    failureLogged_ = true;
    return nullptr;
  }
  open_.emplace_front(points, f);
  // The new font sits in front, so the one closed is never the one returned.
  if (open_.size() > kMaxOpen) {
    TTF_CloseFont(open_.back().second);
    open_.pop_back();
  }
  return f;
}

void FontCache::closeAll() {
  for (auto& [points, f] : open_) TTF_CloseFont(f);
  open_.clear();
  // Fonts must be closed before SDL_ttf shuts down; the flag makes a repeated call harmless.
  if (ttfStarted_) TTF_Quit();
  ttfStarted_ = false;
  failureLogged_ = false;
}

}  // namespace engine
