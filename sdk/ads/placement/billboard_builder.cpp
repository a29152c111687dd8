#include "sdk/ads/placement/billboard_builder.hpp"

#include "engine/core/color.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/billboard_surface.hpp"

namespace {

constexpr engine::Color kFrameColor = engine::Color::hex(0x2B2F3A);
constexpr engine::Color kPostColor = engine::Color::hex(0x4A4036);
// World units, before the level's scale.
constexpr float kFrameBorder = 0.35f;
constexpr float kPostWidth = 0.35f;
constexpr float kPostHeight = 3.0f;
// Draw order within the billboards' layer: posts, frame, default face, ad face.
constexpr int kPostOrder = 0;
constexpr int kFrameOrder = 1;
constexpr int kDefaultOrder = 2;
constexpr int kFaceOrder = 3;

BillboardSurface& piece(engine::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                        int order) {
  engine::GameObject& object = parent.scene().create(name, &parent.transform());
  object.setLocalPosition({at.x, at.y, 0.0f});
  auto& surface = object.add<BillboardSurface>();
  surface.size = size;
  surface.order = order;
  return surface;
}

}  // namespace

glm::vec2 BillboardBuilder::faceSize(AdCanvasSize size) {
  switch (size) {
    case AdCanvasSize::Size6x5:
    case AdCanvasSize::Size_3f_6x5:
      return {6.0f, 5.0f};
    case AdCanvasSize::Size32x5:
      return {16.0f, 2.5f};
    case AdCanvasSize::Size4x3Video:
      return {6.0f, 4.5f};
    case AdCanvasSize::Size300x600:
      return {3.0f, 6.0f};
    case AdCanvasSize::Size960x540:
      return {6.4f, 3.6f};
  }
  return {6.0f, 5.0f};
}

BillboardBuild BillboardBuilder::build(engine::Transform& parent, const char* name,
                                       AdCanvasSize size, int faceDepth) {
  BillboardBuild made;
  engine::GameObject& root = parent.gameObject().scene().create(name, &parent, false);
  made.root = &root;
  const glm::vec2 face = faceSize(size);
  const float postX = face.x * 0.3f;
  const float postY = -(face.y + kPostHeight) * 0.5f;
  for (float x : {-postX, postX}) {
    BillboardSurface& post = piece(root, "Post", {x, postY}, {kPostWidth, kPostHeight}, kPostOrder);
    post.color = kPostColor;
    made.board.push_back(&post.gameObject());
  }
  BillboardSurface& frame =
      piece(root, "Frame", {0.0f, 0.0f}, face + glm::vec2(2.0f * kFrameBorder), kFrameOrder);
  frame.color = kFrameColor;
  made.board.push_back(&frame.gameObject());

  made.defaultMesh = &piece(root, "Default", {0.0f, 0.0f}, face, kDefaultOrder);
  made.defaultMesh->sprite = AdCanvasHelper::defaultTexture();
  made.defaultMesh->needsSprite = true;

  engine::GameObject* holder = &root;
  if (faceDepth > 1) {
    holder = &root.scene().create("Holder", &root.transform());
  }
  made.mesh = &piece(*holder, "Face", {0.0f, 0.0f}, face, kFaceOrder);
  made.mesh->needsSprite = true;
  return made;
}
