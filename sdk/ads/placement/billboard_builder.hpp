#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/game_object.hpp"
#include "sdk/ads/placement/ad_canvas_size.hpp"
#include "sdk/ads/placement/base_ad_canvas_object.hpp"
#include "sdk/ads/placement/base_ad_info.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BillboardSurface;

// The pieces every provider's billboard is made of: a frame behind its ad face, two posts
// below, the maker's default face and the ad face over it. The board stands on its own
// object, built inactive so that nothing of it (an SDK placement on its face) starts before
// it is handed out.
struct BillboardBuild {
  engine::GameObject* root = nullptr;
  BillboardSurface* mesh = nullptr;
  BillboardSurface* defaultMesh = nullptr;
  // The frame and the posts.
  std::vector<engine::GameObject*> board;
};

class BillboardBuilder {
 public:
  // World units of the ad face of each size, before the level's scale.
  static glm::vec2 faceSize(AdCanvasSize size);
  // A billboard named `name` under `parent`. The ad face sits `faceDepth` levels below the
  // root (1: a child; 2: a grandchild, under a holder object of its own).
  static BillboardBuild build(engine::Transform& parent, const char* name, AdCanvasSize size,
                              int faceDepth);
  // A built billboard with its kind's component `Board` on the root and one face recorded
  // as an `Info`; the caller adds the SDK's piece to the face (info's mesh).
  template <class Board, class Info = BaseAdInfo>
  static std::pair<Board*, Info*> assemble(engine::Transform& parent, const char* name,
                                           AdCanvasSize size, int faceDepth) {
    const BillboardBuild made = build(parent, name, size, faceDepth);
    auto& board = made.root->add<Board>();
    board.adType = size;
    board.listObBoard = made.board;
    auto info = std::make_unique<Info>();
    info->mesh = made.mesh;
    info->defaultMesh = made.defaultMesh;
    Info* face = info.get();
    board.listAdInfo.push_back(std::move(info));
    return {&board, face};
  }
};
