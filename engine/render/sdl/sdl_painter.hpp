#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Image;
struct RenderFrame;
struct DrawCommand;

// Draws resolved frames with an SDL renderer: the window's or an offscreen software one.
// Keeps the textures it made for images and texts and drops those that went unused for a
// while, so a changing timer text does not pile up textures. Main thread.
class SdlPainter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;
  ~SdlPainter();

  // Clears to black, fills the frame's canvas with its background, draws every command.
  void paint(const RenderFrame& frame);

 private:
  struct ImageTexture {
    std::weak_ptr<const Image> image;  // tells a freed image from a new one at the same address
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  // Triangle commands in a row go to the renderer as one call: each vertex carries its colour.
  void addTriangles(const DrawCommand& c);
  void flushTriangles();
  void drawImage(const DrawCommand& c);
  void drawText(const DrawCommand& c);
  SDL_Texture* imageTexture(const std::shared_ptr<const Image>& image);
  const TextTexture* textTexture(const std::string& text, int points);
  void evictUnused();

  SDL_Renderer* renderer_;
  std::unordered_map<const Image*, ImageTexture> images_;
  std::unordered_map<std::string, TextTexture> texts_;  // key: points + ':' + text
  std::uint64_t paintCount_ = 0;
  std::vector<SDL_Vertex> vertices_;  // triangles waiting for flushTriangles()
};

}  // namespace engine
