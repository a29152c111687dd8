#include "game/common/reset_state.hpp"

#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

// Two states; entering "Reset" sets the bool "Flag" to the behaviour's status. `params` is
// the behaviour's params as JSON text.
nlohmann::json controllerWith(std::string_view params) {
  return testing_support::parseJson(R"({
    "parameters": [{"name": "Flag", "type": "bool", "default": true}],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [
      {"name": "Idle", "loop": true},
      {"name": "Reset", "loop": true, "behaviours": [{"name": "ResetState", "params": )" +
                                    std::string(params) + R"(}]}
    ]}]})");
}

class ResetStateTest : public testing_support::EngineTest {
 protected:
  engine::Animator& animatorWith(std::string_view params) {
    auto& animator = scene().create("Model").add<engine::Animator>();
    animator.setController(engine::AnimatorController::fromJson(controllerWith(params), "test"));
    Battle::ResetState::Register(animator);
    return animator;
  }
};

TEST_F(ResetStateTest, EnteringTheStateSetsTheNamedBool) {
  for (bool status : {false, true}) {
    engine::Animator& animator = animatorWith(std::string(R"({"stateName": "Flag", "status": )") +
                                              (status ? "true" : "false") + "}");
    step();
    animator.setBool("Flag", !status);
    animator.play("Reset");
    step();
    EXPECT_EQ(animator.getBool("Flag"), status);
  }
}

TEST_F(ResetStateTest, ParamsThatDoNotReadAreLoggedAndDoNothing) {
  engine::Animator& animator = animatorWith(R"({"stateName": 3})");
  step();
  animator.setBool("Flag", true);
  animator.play("Reset");
  step();
  EXPECT_TRUE(animator.getBool("Flag"));
  EXPECT_TRUE(engine::Log::contains("ResetState needs a text"));
}

}  // namespace
