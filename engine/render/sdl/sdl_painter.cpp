#include "engine/render/sdl/sdl_painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/log.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/sdl/font_cache.hpp"

namespace engine {
namespace {

// Frames a texture may go unused before it is freed: long enough for a popup that blinks,
// short enough that a text changing every frame holds few textures.
constexpr std::uint64_t kImageKeepPaints = 300;
// A text drawn in paint 10 survives paints 11 and 12 unused and is freed at the end of 13, when
// its age of 3 exceeds 2.
constexpr std::uint64_t kTextKeepPaints = 2;

SDL_Color toSdl(const Color& c) {
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlPainter::~SdlPainter() {
  for (auto& [key, entry] : images_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
}

void SdlPainter::paint(const RenderFrame& frame) {
  ++paintCount_;
  // The bars around a letterboxed canvas stay black; the canvas takes the camera's colour.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Color bg = toSdl(frame.background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  const SDL_FRect canvas{0.0f, 0.0f, static_cast<float>(frame.width),
                         static_cast<float>(frame.height)};
  SDL_RenderFillRectF(renderer_, &canvas);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  for (const DrawCommand& c : frame.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Triangles:
        addTriangles(c);
        break;
      case DrawCommand::Kind::Image:
        flushTriangles();
        drawImage(c);
        break;
      case DrawCommand::Kind::Text:
        flushTriangles();
        drawText(c);
        break;
    }
  }
  flushTriangles();
  evictUnused();
}

void SdlPainter::addTriangles(const DrawCommand& c) {
  const SDL_Color color = toSdl(c.paint.color);
  for (const glm::vec2& p : c.points) {
    vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{0.0f, 0.0f}});
  }
}

void SdlPainter::flushTriangles() {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
  vertices_.clear();
}

void SdlPainter::drawImage(const DrawCommand& c) {
  // The corners are expected in the order bottom-left, bottom-right, top-right, top-left; the
  // edges, the angle and the centre below all rely on it.
  if (c.points.size() != 4) return;
  SDL_Texture* texture = imageTexture(c.image);
  if (!texture) return;
  // Drawn as a turned, flipped copy rather than as textured triangles: SDL's software
  // renderer maps triangle texture coordinates one texel short, which cuts the last column
  // and row off every image (a 2-pixel image showed one colour).
  const glm::vec2 bl = c.points[0];
  const glm::vec2 br = c.points[1];
  const glm::vec2 tl = c.points[3];
  const glm::vec2 across = br - bl;
  const glm::vec2 up = tl - bl;
  const float width = std::hypot(across.x, across.y);
  const float height = std::hypot(up.x, up.y);
  if (width <= 0.0f || height <= 0.0f) return;
  // Device rows run down, so an upright picture's "up" points to -y (an angle of -90).
  const double angle = std::atan2(up.y, up.x) * 180.0 / std::numbers::pi + 90.0;
  // The sign of the cross product tells a mirrored quad from a merely turned one. Upright, across
  // is (w, 0) and up is (0, -h), giving -wh and no flip; with across at (-w, 0) it is +wh, and the
  // picture is mirrored.
  int flip = across.x * up.y - across.y * up.x > 0.0f ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;

  UvRect uv = c.uv;
  // SDL needs a source rectangle of positive size, so reversed coordinates are swapped and become
  // a flip. XOR lets a mirrored quad with reversed u cancel out to no horizontal flip.
  if (uv.u1 < uv.u0) {
    std::swap(uv.u0, uv.u1);
    flip ^= SDL_FLIP_HORIZONTAL;
  }
  if (uv.v1 < uv.v0) {
    std::swap(uv.v0, uv.v1);
    flip ^= SDL_FLIP_VERTICAL;
  }
  const int texW = c.image->width();
  const int texH = c.image->height();
  // Rounds to whole texels: u from 0.25 to 0.75 on a 64-texel-wide image gives columns 16 to 48, a
  // source 32 wide.
  const int x0 = static_cast<int>(std::lround(std::clamp(uv.u0, 0.0f, 1.0f) * texW));
  const int x1 = static_cast<int>(std::lround(std::clamp(uv.u1, 0.0f, 1.0f) * texW));
  const int y0 = static_cast<int>(std::lround(std::clamp(uv.v0, 0.0f, 1.0f) * texH));
  const int y1 = static_cast<int>(std::lround(std::clamp(uv.v1, 0.0f, 1.0f) * texH));
  if (x1 <= x0 || y1 <= y0) return;  // an empty part, e.g. a fill amount of 0
  const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};

  // The midpoint of the diagonal is the quad's centre at any angle. SDL turns the copy about the
  // centre of dst when given no pivot, so the unturned rectangle placed here lands on the quad.
  const glm::vec2 center = (bl + c.points[2]) * 0.5f;
  const SDL_FRect dst{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
  const SDL_Color color = toSdl(c.paint.color);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::drawText(const DrawCommand& c) {
  if (c.points.empty() || c.textHeight < 1.0f) return;
  // Fonts open at whole point sizes, so the text is rasterised at the nearest one and the
  // remainder is made up by scaling: height 20.4 uses 20 points and a scale of 1.02.
  const int points = std::clamp(static_cast<int>(std::lround(c.textHeight)), FontCache::kMinPoints,
                                FontCache::kMaxPoints);
  const TextTexture* t = textTexture(c.text, points);
  if (!t) return;
  const float scale = c.textHeight / static_cast<float>(points);
  const float w = static_cast<float>(t->width) * scale;
  const float h = static_cast<float>(t->height) * scale;
  // A pivot of (0.5, 0.5) centres the text: a 100 by 20 box anchored at (200, 50) starts at (150,
  // 40).
  const glm::vec2 anchor = c.points[0];
  // The pivot is given y up; device rows run down.
  const SDL_FRect dst{anchor.x - c.pivot.x * w, anchor.y - (1.0f - c.pivot.y) * h, w, h};
  const SDL_Color color = toSdl(c.paint.color);
  SDL_SetTextureColorMod(t->texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(t->texture, color.a);
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

// The map is keyed by address, which a new image may reuse after the old one is freed. Only an
// entry whose weak pointer still locks to this very image counts as a hit.
SDL_Texture* SdlPainter::imageTexture(const std::shared_ptr<const Image>& image) {
  auto it = images_.find(image.get());
  if (it != images_.end() && it->second.image.lock() == image) {
    it->second.lastUsed = paintCount_;
    return it->second.texture;
  }
  // The entry is left from a freed image at this address; its texture must go before the slot is
  // refilled, or it would leak.
  if (it != images_.end()) {
    SDL_DestroyTexture(it->second.texture);
    images_.erase(it);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, image->surface());
  if (!texture) {
    logError(std::string("render: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  images_[image.get()] = ImageTexture{image, texture, paintCount_};
  return texture;
}

// The returned pointer stays valid while other texts are added, because unordered_map never moves
// its elements, but not past evictUnused. Failures are not cached, so the next draw of the text
// tries again.
const SdlPainter::TextTexture* SdlPainter::textTexture(const std::string& text, int points) {
  // The colon keeps size and text apart: 1 point with "23" and 12 points with "3" would otherwise
  // share the key "123".
  std::string key = std::to_string(points) + ':' + text;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = paintCount_;
    return &it->second;
  }
  TTF_Font* font = FontCache::shared().font(points);
  if (!font) return nullptr;
  // Rendered white and tinted when drawn, so one texture serves every colour and fade.
  // Wrap length 0 breaks lines only at '\n'.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surface) {
    logError(std::string("render: cannot draw text: ") + TTF_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const int w = surface->w;
  const int h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    logError(std::string("render: cannot make a text texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto [inserted, ok] = texts_.emplace(std::move(key), TextTexture{texture, w, h, paintCount_});
  return &inserted->second;
}

void SdlPainter::evictUnused() {
  // The maps hold raw texture pointers, so each texture is destroyed just before its entry is
  // erased. An image nobody owns any more is dropped at once, without waiting out its unused
  // paints.
  std::erase_if(images_, [&](auto& entry) {
    const bool drop =
        entry.second.image.expired() || paintCount_ - entry.second.lastUsed > kImageKeepPaints;
    if (drop) SDL_DestroyTexture(entry.second.texture);
    return drop;
  });
  std::erase_if(texts_, [&](auto& entry) {
    const bool drop = paintCount_ - entry.second.lastUsed > kTextKeepPaints;
    if (drop) SDL_DestroyTexture(entry.second.texture);
    return drop;
  });
}

}  // namespace engine
