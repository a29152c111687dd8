// Scrolling decor and the strips it scrolls.
#include "game/projectile/texture_tiling.hpp"

#include <gtest/gtest.h>

#include "engine/render/draw_list.hpp"
#include "game/projectile/textured_strip.hpp"
#include "tests/support/engine_test.hpp"

namespace {

// Two things are tested: the scroller, which moves a strip's texture offset as time passes, and
// the strip, which turns scale and offset into draw commands. They meet in the strip's material,
// which begins as the shared one and must be replaced by a private copy before it is scrolled.
class TextureTilingTest : public testing_support::EngineTest {};

TEST_F(TextureTilingTest, ScrollsItsOwnCopyAndLeavesTheSharedMaterialAlone) {
  auto shared = std::make_shared<Battle::TextureMaterial>();
  shared->color = engine::Color::hex(0x884422);
  engine::GameObject& a = scene().create("Belt A");
  auto& stripA = a.add<Battle::TexturedStrip>();
  stripA.sharedMaterial = shared;
  stripA.material = shared;
  auto& tiling = a.add<Battle::TextureTiling>();
  tiling.speed = 0.5f;
  engine::GameObject& b = scene().create("Belt B");
  auto& stripB = b.add<Battle::TexturedStrip>();
  stripB.sharedMaterial = shared;
  stripB.material = shared;

  run(2.0);
  // A speed of 0.5 over 2 s moves the offset by 1.
  EXPECT_NEAR(tiling.x, 1.0f, 0.02f);
  EXPECT_NEAR(stripA.material->mainTextureOffset.x, tiling.x, 1e-6f);
  EXPECT_EQ(stripA.material->color, shared->color);
  EXPECT_FLOAT_EQ(shared->mainTextureOffset.x, 0.0f);
  // The second strip has no scroller, so it must still point at the shared material itself and not
  // at an equal copy.
  EXPECT_EQ(stripB.material, shared);
}

TEST_F(TextureTilingTest, AStripDrawsOneBandPerRepeatShiftedByTheOffset) {
  engine::GameObject& o = scene().create("Strip");
  auto& strip = o.add<Battle::TexturedStrip>();
  strip.start = {0.0f, 0.0f};
  strip.end = {4.0f, 0.0f};
  auto material = std::make_shared<Battle::TextureMaterial>();
  material->mainTextureScale = {4.0f, 1.0f};
  strip.material = material;
  struct Row {
    float offset;
    std::size_t commands;  // the strip itself, then its bands
  };
  // With a scale of 4, an offset of 0 gives the strip and four bands, five commands; 0.25 gives a
  // fifth band. An offset of -3.75 lies four whole repeats below 0.25 and so gives the same six,
  // which shows that negative offsets wrap properly.
  for (const Row row : {Row{0.0f, 5u}, Row{0.25f, 6u}, Row{0.75f, 5u}, Row{-3.75f, 6u}}) {
    SCOPED_TRACE(row.offset);
    material->mainTextureOffset.x = row.offset;
    // A new list for each row keeps the commands of earlier rows out of the count.
    engine::DrawList list;
    strip.draw(list);
    EXPECT_EQ(list.commands().size(), row.commands);
  }
}

}  // namespace
