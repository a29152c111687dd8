#include "engine/render/particle_record.hpp"

#include <gtest/gtest.h>

#include "engine/assets/content_record.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

using engine::ContentRecord;
using engine::ParticleSettings;
using engine::ParticleShape;

class ParticleRecordTest : public testing_support::EngineTest {};

TEST_F(ParticleRecordTest, TheFieldsWrittenReplaceTheBaseAndTheRestStay) {
  const ContentRecord r = testing_support::contentRecord(R"({"sparkle": {
      "burstCount": 30, "looping": true, "gravity": [0, -9.81], "colorStart": "#FF8000",
      "colorStartAlpha": 0.5, "shape": "circle", "despawnWhenDone": true}})",
                                                         "pickups/coin");
  ParticleSettings base;
  base.rate = 12.0f;
  base.sizeStart = 0.4f;
  const ParticleSettings s = engine::readParticles(r, "sparkle", base);
  EXPECT_EQ(s.burstCount, 30);
  EXPECT_TRUE(s.looping);
  EXPECT_EQ(s.gravity, glm::vec2(0.0f, -9.81f));
  EXPECT_EQ(s.colorStart, engine::Color::hex(0xFF8000, 0.5f));
  EXPECT_EQ(s.shape, ParticleShape::Circle);
  EXPECT_TRUE(s.despawnWhenDone);
  EXPECT_FLOAT_EQ(s.rate, 12.0f);
  EXPECT_FLOAT_EQ(s.sizeStart, 0.4f);
  EXPECT_EQ(s.maxParticles, ParticleSettings{}.maxParticles);
  EXPECT_FALSE(engine::Log::contains("content "));
}

TEST_F(ParticleRecordTest, AFieldOfAnotherKindIsLoggedAndKeepsTheBase) {
  const ContentRecord r =
      testing_support::contentRecord(R"({"embers": {"rate": "lots", "shape": 3}})", "hazards/lava");
  ParticleSettings base;
  base.rate = 5.0f;
  const ParticleSettings s = engine::readParticles(r, "embers", base);
  EXPECT_FLOAT_EQ(s.rate, 5.0f);
  EXPECT_EQ(s.shape, ParticleShape::Square);
  EXPECT_TRUE(engine::Log::contains(
      R"(content hazards/lava/embers: "rate" should be a number; the default 5 is taken)"));
  EXPECT_TRUE(engine::Log::contains(R"("shape" should be square or circle)"));

  // No object under the key: the base as it is.
  EXPECT_FLOAT_EQ(engine::readParticles(r, "absent", base).rate, 5.0f);
}

}  // namespace
