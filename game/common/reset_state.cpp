/*
 * Gives the animator a factory that checks a behaviour's params once, so that entering the state
 * later only has to write one bool parameter.
 */
#include "game/common/reset_state.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"

namespace Battle {

void ResetState::Register(engine::Animator& animator) {
  animator.registerBehaviour(kName, [](const nlohmann::json& params) {
    auto behaviour = std::make_unique<ResetState>();
    // For params that are not an object, end() stands for "not found", so the test below stops
    // before reading either value.
    const auto name = params.is_object() ? params.find("stateName") : params.end();
    const auto status = params.is_object() ? params.find("status") : params.end();
    if (name == params.end() || !name->is_string() || status == params.end() ||
        !status->is_boolean()) {
      engine::logError(std::string("animation: ") + kName +
                       " needs a text \"stateName\" and a bool \"status\"; it will do nothing");
      // Its stateName is still empty, which is what onStateEnter takes as "do nothing".
      return behaviour;
    }
    behaviour->stateName = name->get<std::string>();
    behaviour->status = status->get<bool>();
    return behaviour;
  });
}

void ResetState::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  if (!stateName.empty()) animator.setBool(stateName, status);
}

}  // namespace Battle
